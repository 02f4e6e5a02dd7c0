// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the user runs a screen reader, which already reads the owl's messages: the owl's
// own voice then waits for the child to ask for it, so that two voices never speak together.
class LecteurEcran
{
public:
    // Orca, the screen reader of Debian's desktops, runs in this user's session.
    static bool actif();
};
