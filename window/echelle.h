// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The zoom of the window a control stands in, for what draws itself at the layout's scale
// without being laid out: the minus signs, the style's marks.
class Echelle
{
public:
    virtual ~Echelle() = default;
    virtual qreal zoom() const = 0;

    // 1 outside a window that zooms.
    static qreal de(const QWidget *controle)
    {
        const auto *e = controle ? dynamic_cast<const Echelle *>(controle->window()) : nullptr;
        return e ? e->zoom() : 1.0;
    }
};
