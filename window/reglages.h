// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QSettings;

// What the program keeps of a child's use from one launch to the next, in the user's
// configuration directory: the owl's voice on or off and the window's zoom. Full screen is
// not kept: the next launch opens as the desktop entry says. A file that cannot be read, or
// holds a value the program never writes, is set aside beside itself, and the defaults come.
class Reglages
{
public:
    Reglages();
    ~Reglages();

    bool voix() const;
    qreal zoom() const;
    void retenirVoix(bool allumee);
    void retenirZoom(qreal zoom);

    // The file, for the one who looks for it.
    QString fichier() const;

private:
    std::unique_ptr<QSettings> s;
};
