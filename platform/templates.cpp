// The program's resources by id: FindMenuTemplate, FindDlgTemplate, FindPointerTemplate,
// FindBitmapTemplate over g_moduleResources.

#include "platform/templates.h"

namespace {

// Looks resources up by id with one linear search that four typed functions share, each passing
// its own span of g_moduleResources. The pointer returned leads into the table's own array, not to
// a copy.
template <class T>
const T* FindById(std::span<const T> table, ULONG id)
{
    // The first match wins, so a later entry with the same id is unreachable.
    for (const T& entry : table)
        if (entry.id == id)
            return &entry;
    // An empty span ends here too.
    return nullptr;
}

}  // namespace

const MenuTemplate* FindMenuTemplate(ULONG id) { return FindById(g_moduleResources.menus, id); }
const DlgTemplate* FindDlgTemplate(ULONG id) { return FindById(g_moduleResources.dialogs, id); }
const PointerTemplate* FindPointerTemplate(ULONG id) { return FindById(g_moduleResources.pointers, id); }
const BitmapTemplate* FindBitmapTemplate(ULONG id) { return FindById(g_moduleResources.bitmaps, id); }
