// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/reglages.h"

#include "window/disposition.h"

#include <QFile>
#include <QSettings>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString cleVoix = u"voix"_s, cleZoom = u"zoom"_s;

// Also used to reopen after a damaged file is set aside, so both times the same file is meant.
std::unique_ptr<QSettings> ouvrir()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"koralume"_s, u"koralume"_s);
}

// Each value as the program writes it, or nothing.
std::optional<bool> lireVoix(const QSettings &s)
{
    const QString v = s.value(cleVoix).toString();
    if (v == u"true"_s || v == u"false"_s)
        return v == u"true"_s;
    // A missing key ends here too; the constructor tells it from a bad value with contains().
    return std::nullopt;
}

std::optional<qreal> lireZoom(const QSettings &s)
{
    bool nombre = false;
    const double z = s.value(cleZoom).toString().toDouble(&nombre);
    if (!nombre || !std::isfinite(z) || z < Disposition::zoomMin || z > Disposition::zoomMax)
        return std::nullopt;
    return z;
}

} // namespace

Reglages::Reglages() : s(ouvrir())
{
    // A key that is absent is no damage: a first launch simply gets the defaults.
    const bool abime = s->status() == QSettings::FormatError || (s->contains(cleVoix) && !lireVoix(*s))
                       || (s->contains(cleZoom) && !lireZoom(*s));
    if (!abime)
        return;
    // Kept for whoever wants to see what broke it; the next write starts a sound file.
    const QString deCote = s->fileName() + u".abime"_s;
    // Closed before the file is moved; the name was taken above, while s still existed. An older
    // copy goes first, because QFile::rename doesn't overwrite.
    s.reset();
    QFile::remove(deCote);
    QFile::rename(ouvrir()->fileName(), deCote);
    s = ouvrir();
}

// Here and not in the header, where QSettings is only declared and unique_ptr couldn't delete it.
Reglages::~Reglages() = default;

QString Reglages::fichier() const { return s->fileName(); }

bool Reglages::voix() const { return lireVoix(*s).value_or(false); }

qreal Reglages::zoom() const { return lireZoom(*s).value_or(1); }

void Reglages::retenirVoix(bool allumee)
{
    // Exactly the words lireVoix accepts; another spelling would count as damage at the next
    // launch.
    s->setValue(cleVoix, allumee ? u"true"_s : u"false"_s);
    s->sync();
}

void Reglages::retenirZoom(qreal zoom)
{
    s->setValue(cleZoom, QString::number(zoom));
    s->sync();
}
