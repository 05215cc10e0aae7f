// SPDX-License-Identifier: GPL-3.0-or-later
// WinFileDlg: the desktop's file dialog, which only the front can show.

#include "platform/core/front.h"
#include "platform/pm.h"

BOOL WinFileDlg(HWND /*parent*/, HWND owner, FILEDLG* fileDlg)
{
    if (fileDlg == nullptr || fileDlg->cbSize != sizeof(FILEDLG))
        return FALSE;
    fileDlg->lReturn = static_cast<LONG>(DID_CANCEL);
    Front* front = InstalledFront();
    if (front == nullptr || !front->IsGuiThread())
        return FALSE;
    fileDlg->szFullFile[CCHMAXPATH - 1] = '\0';
    front->FileDialog(owner, fileDlg);
    return TRUE;
}
