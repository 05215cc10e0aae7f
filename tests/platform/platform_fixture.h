// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame window with a recording client, on the test's (main) thread.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/pm.h"
#include "platform/templates.h"
#include "tests/platform/test_resources.h"
#include "tests/support/platform_testing.h"

// Gives a test a message queue, a window class and a record of what its client receives. SetUp
// prepares the platform and empties the record, the test creates its window, ClientProc logs each
// message that reaches it, and TearDown destroys the frame and discards what is still queued.
class PlatformTest : public ::testing::Test {
protected:
    static inline std::vector<QMSG> s_received;  // every message the client got
    static inline std::function<void(HWND, ULONG, MPARAM, MPARAM)> s_onMessage;

    static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        // Logged before the hook and the default handling run, so a message that either of them
        // sends to this client comes after its cause in the record.
        s_received.push_back(QMSG{hwnd, msg, mp1, mp2});
        if (s_onMessage)
            s_onMessage(hwnd, msg, mp1, mp2);
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }

    void SetUp() override
    {
        InstallResources(kTestResources);
        platform::testing::SetScreenSize(1024, 768);
        platform::testing::SetDialogUnit(1.5, 2.0);
        hab_ = WinInitialize(0);
        WinCreateMsgQueue(hab_, 0);
        platform::testing::DiscardMessages();
        // The record and the hook are static, since a window procedure has no fixture object to
        // reach, and would otherwise carry over from the previous test.
        s_received.clear();
        s_onMessage = nullptr;
        ASSERT_TRUE(WinRegisterClass(hab_, "TEST_CLASS", ClientProc, CS_SIZEREDRAW, 0));
    }

    void TearDown() override
    {
        // Still null when the test created no window.
        if (frame_)
            WinDestroyWindow(frame_);
        s_onMessage = nullptr;
        platform::testing::DiscardMessages();
    }

    // A shown frame of the given size at (100, 50); its first WM_PAINT is queued.
    void CreateShownWindow(LONG cx, LONG cy)
    {
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
        frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TEST_CLASS", "Test", 4, 0, 10, &client_);
        ASSERT_NE(frame_, NULLHANDLE);
        ASSERT_TRUE(WinSetWindowPos(frame_, HWND_TOP, 100, 50, cx, cy, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE));
    }

    int CountReceived(ULONG msg) const
    {
        int n = 0;
        for (const QMSG& m : s_received)
            n += m.msg == msg ? 1 : 0;
        return n;
    }

    HAB hab_ = 0;
    HWND frame_ = NULLHANDLE;
    HWND client_ = NULLHANDLE;
};
