// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/lecteurecran.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Orca is started as a script, which the kernel names after the script's file.
bool LecteurEcran::actif()
{
    const QDir proc(u"/proc"_s);
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!pid.front().isDigit() || QFileInfo(proc.filePath(pid)).ownerId() != ::getuid())
            continue;
        QFile nom(proc.filePath(pid) + u"/comm"_s);
        if (nom.open(QIODevice::ReadOnly) && nom.readAll().trimmed() == "orca")
            return true;
    }
    return false;
}
