// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources by id: FindMenuTemplate, FindDlgTemplate, FindPointerTemplate,
// FindBitmapTemplate over the table that the program installed.

#include "platform/templates.h"

#include <atomic>

namespace {

constexpr ResourceTable kNoResources{};
// Installed before any other thread starts; atomic so that a test installing again is no race.
std::atomic<const ResourceTable*> g_resources{&kNoResources};

const ResourceTable& Resources() { return *g_resources.load(std::memory_order_acquire); }

template <class T>
const T* FindById(std::span<const T> table, ULONG id)
{
    for (const T& entry : table)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

}  // namespace

const MenuTemplate* FindMenuTemplate(ULONG id) { return FindById(Resources().menus, id); }
const DlgTemplate* FindDlgTemplate(ULONG id) { return FindById(Resources().dialogs, id); }
const PointerTemplate* FindPointerTemplate(ULONG id) { return FindById(Resources().pointers, id); }
const BitmapTemplate* FindBitmapTemplate(ULONG id) { return FindById(Resources().bitmaps, id); }

void InstallResources(const ResourceTable& table) { g_resources.store(&table, std::memory_order_release); }
