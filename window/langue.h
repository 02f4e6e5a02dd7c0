// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QTranslator;

// The language the owl speaks: the first of the child's languages the program knows.
// The texts are written in French; the translations are built into the program.
class Langue
{
public:
    // Installs the translation of the first of `langues` ("es-ES", "pt_BR", "it"...) that
    // the program speaks and returns it, owned by the application; Qt's own words in that
    // language (a box's menu, the options' help) go with it and with it away. French, the
    // texts' own language, chosen or where no language matches, has Qt's French words alone:
    // they are what is returned then.
    static QTranslator *installer(const QStringList &langues);
    // The same for the system's languages, which Qt reads from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static QTranslator *installerDuSysteme();
    // Dates and times written as in the language `installee` (what installer() returned) speaks.
    static void dater(const QTranslator *installee);

private:
    static void installerQt(QTranslator *programme, const QStringList &fichiers);
    static QTranslator *installerFrancais();
};
