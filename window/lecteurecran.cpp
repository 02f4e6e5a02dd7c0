// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/lecteurecran.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Orca is started as a script, which the kernel names after the script's file. It reads the
// programs of the session whose bus it talks on: one of another session reads nothing here.
bool LecteurEcran::actif()
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus.isEmpty())
        return false;
    const QByteArray notreBus = "DBUS_SESSION_BUS_ADDRESS=" + bus;
    const QDir proc(u"/proc"_s);
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dossier = proc.filePath(pid);
        if (!pid.front().isDigit() || QFileInfo(dossier).ownerId() != ::getuid())
            continue;
        if (lire(dossier + u"/comm"_s).trimmed() == "orca" && lire(dossier + u"/environ"_s).split('\0').contains(notreBus))
            return true;
    }
    return false;
}
