// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/police.h"

using namespace Qt::StringLiterals;

namespace {

QFont enPixels(const QString &famille, int pixels)
{
    QFont f(famille);
    f.setPixelSize(pixels);
    return f;
}

} // namespace

void Police::substituer()
{
    QFont::insertSubstitution(u"Comic Sans MS"_s, u"Comic Neue"_s);
    // Liberation Sans has the advance widths the equality signs were laid out for.
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
}

QFont Police::comic(int pixels) { return enPixels(u"Comic Sans MS"_s, pixels); }
QFont Police::sansSerif(int pixels) { return enPixels(u"MS Sans Serif"_s, pixels); }
