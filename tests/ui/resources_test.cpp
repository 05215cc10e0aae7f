// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resource table (resources/): what the layer and the code rely on finding there.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/templates.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace {

// These tests read the resource table as plain data and create no window: they look at dialog
// layouts, pointers and bitmaps, and the main menu. The first finds each dialog through a linear
// search and compares its controls as rectangles. The second collects the image ids first and then
// looks up the ids that the dialogs' static controls name. The third flattens one submenu at a
// time and matches it against an expected sequence. They only read the constant table and share
// nothing else, so their order does not matter.
const DlgTemplate* Dialog(ULONG id)
{
    for (const DlgTemplate& d : kModuleResources.dialogs)
        if (d.id == id)
            return &d;
    return nullptr;
}

bool Inside(const DlgControlTemplate& inner, const DlgControlTemplate& outer)
{
    // Common edges count as inside. A box at x 10 with width 100 ends at 110, so a control at x 10
    // with width 100 fits, while the same control at x 11 ends at 111 and does not.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool Overlap(const DlgControlTemplate& a, const DlgControlTemplate& b)
{
    // Strict comparisons let neighbours touch: with a at x 0, width 10, and b at x 10, the test 10
    // < 10 fails and there is no overlap.
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

TEST(ResourcesTest, EveryDialogIsThereWithDistinctControlsThatFitAndDoNotOverlap)
{
    for (const ULONG id : {IDD_SETTINGS, IDD_ABOUT, IDD_BLACKWINS, IDD_WHITEWINS, IDD_DRAW}) {
        SCOPED_TRACE(id);
        const DlgTemplate* dialog = Dialog(id);
        // The lookup gives null for an unknown id, so the test must end here before the pointer is
        // used.
        ASSERT_NE(dialog, nullptr);
        // Equality, not a mask test: an additional flag fails just as a missing one does.
        EXPECT_EQ(dialog->style, WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER);
        EXPECT_EQ(dialog->frameFlags, FCF_TITLEBAR | FCF_NOBYTEALIGN);
        std::set<USHORT> ids;
        for (const DlgControlTemplate& c : dialog->controls) {
            // insert() reports false in `second` when the id is already in the set, which is how a
            // duplicate shows.
            EXPECT_TRUE(ids.insert(c.id).second) << "control id " << c.id << " twice";
            EXPECT_TRUE(c.style & WS_VISIBLE) << c.id;
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.cx <= dialog->cx && c.y + c.cy <= dialog->cy) << c.id;
        }
        // Two controls may share space only when one is a group box around the other.
        for (const DlgControlTemplate& a : dialog->controls)
            for (const DlgControlTemplate& b : dialog->controls) {
                // Comparing addresses takes each pair once and leaves out a control paired with
                // itself.
                if (&a >= &b || !Overlap(a, b))
                    continue;
                // The low four bits of a static control's style hold its kind; the mask keeps
                // flags such as WS_VISIBLE out of the comparison.
                const bool aBox = a.controlClass == WC_STATIC && (a.style & 0xF) == SS_GROUPBOX;
                const bool bBox = b.controlClass == WC_STATIC && (b.style & 0xF) == SS_GROUPBOX;
                // The box must hold the other control entirely; one that sticks out over the box's
                // edge fails.
                EXPECT_TRUE((aBox && Inside(b, a)) || (bBox && Inside(a, b))) << a.id << " overlaps " << b.id;
            }
    }
}

TEST(ResourcesTest, ImagesThatControlsAndTheFrameNameExist)
{
    std::set<ULONG> pointers, bitmaps;
    for (const PointerTemplate& p : kModuleResources.pointers) {
        pointers.insert(p.id);
        // 32×32 and 40×40, each in at most 16 colours (transparency is no colour).
        ASSERT_EQ(p.images.size(), 2u) << p.id;
        for (const ImageTemplate& image : p.images) {
            EXPECT_TRUE(image.width == image.height && (image.width == 32 || image.width == 40)) << p.id;
            std::set<uint32_t> colours;
            // The top byte is alpha. Only pixels with alpha 0 are skipped, and the set holds the
            // whole value, so one colour at two other alphas counts twice.
            for (int i = 0; i < image.width * image.height; ++i)
                if (image.pixels[i] >> 24)
                    colours.insert(image.pixels[i]);
            EXPECT_LE(colours.size(), 16u) << p.id;
        }
    }
    for (const BitmapTemplate& b : kModuleResources.bitmaps) {
        bitmaps.insert(b.id);
        EXPECT_EQ(b.image.width, 89);
        EXPECT_EQ(b.image.height, 112);
        EXPECT_TRUE(std::all_of(b.image.pixels, b.image.pixels + 89 * 112, [](uint32_t p) { return p >> 24 == 0xFF; }));
    }
    EXPECT_TRUE(pointers.count(IDP_MAIN));
    for (const DlgTemplate& d : kModuleResources.dialogs)
        for (const DlgControlTemplate& c : d.controls) {
            // Icons are looked up among the pointers and bitmaps among the bitmaps, so an id of
            // the wrong kind fails.
            if (c.controlClass == WC_STATIC && (c.style & 0xF) == SS_ICON) {
                EXPECT_TRUE(pointers.count(c.resource)) << d.id << "/" << c.id;
            }
            if (c.controlClass == WC_STATIC && (c.style & 0xF) == SS_BITMAP) {
                EXPECT_TRUE(bitmaps.count(c.resource)) << d.id << "/" << c.id;
            }
        }
}

// The menus that the program has always had keep their items, ids and order; menus and items
// added beside them (a Move or View menu, Quit) may come in between. Whether every enabled item
// reaches its handler is the main window's test.
TEST(ResourcesTest, TheOriginalMenuItemsKeepTheirIdsAndOrder)
{
    ASSERT_EQ(kModuleResources.menus.size(), 1u);
    const MenuTemplate& menu = kModuleResources.menus[0];
    EXPECT_EQ(menu.id, IDR_MAIN);
    struct Item {
        USHORT id;  // MIT_END: a separator
        std::string text;
    };
    // Goes one level deep. An unknown submenu gives an empty list, which then fails against any
    // non-empty expectation. A null text becomes an empty string, so separators can be compared
    // like other items.
    const auto items = [&](USHORT submenu) {
        std::vector<Item> found;
        for (const MenuItemTemplate& top : menu.items)
            if (top.id == submenu)
                for (const MenuItemTemplate& item : top.items)
                    found.push_back({item.id, item.text ? item.text : ""});
        return found;
    };
    // Each expected item in order, others allowed between them.
    const auto contains = [](const std::vector<Item>& found, const std::vector<Item>& expected) {
        // `at` is the number of expected items matched so far. For New, an added item, a separator
        // and Settings it goes 1, 1, 2, 3, and 3 of 3 passes; Settings before New would leave it
        // short.
        size_t at = 0;
        for (const Item& item : found)
            if (at < expected.size() && item.id == expected[at].id && item.text == expected[at].text)
                ++at;
        return at == expected.size();
    };
    std::vector<USHORT> tops;
    for (const MenuItemTemplate& top : menu.items)
        tops.push_back(top.id);
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.front(), IDM_GAME);
    EXPECT_EQ(tops.back(), IDM_HELP);
    EXPECT_TRUE(contains(items(IDM_GAME), {{IDM_NEW, "~New"}, {MIT_END, ""}, {IDM_SETTINGS, "Se~ttings"}}));
    EXPECT_TRUE(contains(items(IDM_HELP), {{IDM_GENERALHELP, "~General help"}, {MIT_END, ""}, {IDM_ABOUT, "~About"}}));
}

}  // namespace
