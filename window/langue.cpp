// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/langue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

QTranslator *Langue::installer(const QStringList &langues)
{
    for (const QString &nom : langues) {
        const QLocale langue(nom);
        // A French speaker who knows Spanish too reads French first, which has no file of its own.
        if (langue.language() == QLocale::French)
            return nullptr;
        auto *traduction = new QTranslator(QCoreApplication::instance());
        // Tries "pt_BR", then "pt": a Portuguese of any country gets the nearest translation.
        if (traduction->load(langue, u"koralume"_s, u"_"_s, u":/i18n"_s)) {
            QCoreApplication::installTranslator(traduction);
            return traduction;
        }
        delete traduction;
    }
    return nullptr;
}

QTranslator *Langue::installerDuSysteme() { return installer(QLocale::system().uiLanguages()); }
