// The program's resource table (resources/): what the layer and the code rely on finding there.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/templates.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace {

const DlgTemplate* Dialog(ULONG id)
{
    for (const DlgTemplate& d : g_moduleResources.dialogs)
        if (d.id == id)
            return &d;
    return nullptr;
}

bool Inside(const DlgControlTemplate& inner, const DlgControlTemplate& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool Overlap(const DlgControlTemplate& a, const DlgControlTemplate& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

TEST(ResourcesTest, EveryDialogIsThereWithDistinctControlsThatFitAndDoNotOverlap)
{
    for (const ULONG id : {IDD_SETTINGS, IDD_ABOUT, IDD_BLACKWINS, IDD_WHITEWINS, IDD_DRAW}) {
        SCOPED_TRACE(id);
        const DlgTemplate* dialog = Dialog(id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->style, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER);
        EXPECT_EQ(dialog->frameFlags, FCF_TITLEBAR | FCF_NOBYTEALIGN);
        std::set<USHORT> ids;
        for (const DlgControlTemplate& c : dialog->controls) {
            EXPECT_TRUE(ids.insert(c.id).second) << "control id " << c.id << " twice";
            EXPECT_TRUE(c.style & WS_VISIBLE) << c.id;
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.cx <= dialog->cx && c.y + c.cy <= dialog->cy) << c.id;
        }
        // Two controls may share space only when one is a group box around the other.
        for (const DlgControlTemplate& a : dialog->controls)
            for (const DlgControlTemplate& b : dialog->controls) {
                if (&a >= &b || !Overlap(a, b))
                    continue;
                const bool aBox = a.controlClass == WC_STATIC && (a.style & 0xF) == SS_GROUPBOX;
                const bool bBox = b.controlClass == WC_STATIC && (b.style & 0xF) == SS_GROUPBOX;
                EXPECT_TRUE((aBox && Inside(b, a)) || (bBox && Inside(a, b))) << a.id << " overlaps " << b.id;
            }
    }
}

TEST(ResourcesTest, ImagesThatControlsAndTheFrameNameExist)
{
    std::set<ULONG> pointers, bitmaps;
    for (const PointerTemplate& p : g_moduleResources.pointers) {
        pointers.insert(p.id);
        // 32×32 and 40×40, each in at most 16 colours (transparency is no colour).
        ASSERT_EQ(p.images.size(), 2u) << p.id;
        for (const ImageTemplate& image : p.images) {
            EXPECT_TRUE(image.width == image.height && (image.width == 32 || image.width == 40)) << p.id;
            std::set<uint32_t> colours;
            for (int i = 0; i < image.width * image.height; ++i)
                if (image.pixels[i] >> 24)
                    colours.insert(image.pixels[i]);
            EXPECT_LE(colours.size(), 16u) << p.id;
        }
    }
    for (const BitmapTemplate& b : g_moduleResources.bitmaps) {
        bitmaps.insert(b.id);
        EXPECT_EQ(b.image.width, 89);
        EXPECT_EQ(b.image.height, 112);
        EXPECT_TRUE(std::all_of(b.image.pixels, b.image.pixels + 89 * 112, [](uint32_t p) { return p >> 24 == 0xFF; }));
    }
    EXPECT_TRUE(pointers.count(IDP_MAIN));
    for (const DlgTemplate& d : g_moduleResources.dialogs)
        for (const DlgControlTemplate& c : d.controls) {
            if (c.controlClass == WC_STATIC && (c.style & 0xF) == SS_ICON) {
                EXPECT_TRUE(pointers.count(c.resource)) << d.id << "/" << c.id;
            }
            if (c.controlClass == WC_STATIC && (c.style & 0xF) == SS_BITMAP) {
                EXPECT_TRUE(bitmaps.count(c.resource)) << d.id << "/" << c.id;
            }
        }
}

TEST(ResourcesTest, MenuCommandsAreTheOnesTheWindowHandles)
{
    ASSERT_EQ(g_moduleResources.menus.size(), 1u);
    const MenuTemplate& menu = g_moduleResources.menus[0];
    EXPECT_EQ(menu.id, IDR_MAIN);
    std::string shape;
    for (const MenuItemTemplate& top : menu.items) {
        shape += std::to_string(top.id) + (top.text ? top.text : "") + "[";
        for (const MenuItemTemplate& item : top.items)
            shape += (item.style & MIS_SEPARATOR ? std::string("-") : std::to_string(item.id) + item.text) +
                     (item.attribute & MIA_DISABLED ? "(off)" : "") + " ";
        shape += "] ";
    }
    EXPECT_EQ(
        shape,
        "11~Game[12~New -(off) 14Se~ttings -(off) 16~Quit ] "
        "40~Move[41~Undo(off) 42~Redo(off) -(off) 43~Hint(off) -(off) 44~Copy game 45~Paste game ] "
        "60~View[61~Status line 62~Last move 63L~egal moves 64Show move ~values -(off) 65Play with a single ~click ] "
        "20~Help[21~General help -(off) 22~About ] ");
}

}  // namespace
