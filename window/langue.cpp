// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/langue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Qt's own words in the nearest language the build has them in; they go with the program's.
void Langue::installerQt(QTranslator *programme, const QStringList &fichiers)
{
    for (const QString &fichier : fichiers) {
        auto *traduction = new QTranslator(programme);
        if (traduction->load(u":/i18n/qtbase_"_s + fichier + u".qm"_s)) {
            QCoreApplication::installTranslator(traduction);
            return;
        }
        delete traduction;
    }
}

QTranslator *Langue::installer(const QStringList &langues)
{
    for (const QString &nom : langues) {
        // "pt_BR.UTF-8@variante" or "pt-BR": the language and its country, as the files are named.
        QString langue = nom.section(u'.', 0, 0).section(u'@', 0, 0);
        langue.replace(u'-', u'_');
        // A French speaker who knows Spanish too reads French first, which has no file of its own.
        if (QLocale(langue).language() == QLocale::French)
            return installerFrancais();
        // "pt_BR" first, then "pt": a child of any country gets the nearest translation. Qt's own
        // search by locale would take "pt" for Brazil, the country Qt gives Portuguese by default.
        for (const QString &fichier : {langue, langue.section(u'_', 0, 0)}) {
            if (fichier.isEmpty())
                continue;
            auto *traduction = new QTranslator(QCoreApplication::instance());
            if (traduction->load(u":/i18n/koralume_"_s + fichier + u".qm"_s)) {
                QCoreApplication::installTranslator(traduction);
                installerQt(traduction, {langue, fichier});
                return traduction;
            }
            delete traduction;
        }
    }
    return installerFrancais();
}

QTranslator *Langue::installerFrancais()
{
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(u":/i18n/qtbase_fr.qm"_s)) {
        QCoreApplication::installTranslator(qt);
        return qt;
    }
    delete qt;
    return nullptr;
}

void Langue::dater(const QTranslator *installee)
{
    QLocale::setDefault(QLocale(installee && !installee->language().isEmpty() ? installee->language() : u"fr"_s));
}

QTranslator *Langue::installerDuSysteme() { return installer(QLocale::system().uiLanguages()); }
