// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/exportbilan.h"

#include "tutor/synthese.h"
#include "window/rapportpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

// Picks the writer from the file name's extension and turns each refusal into a sentence for the
// teacher. The path is checked first, then the format, so a folder or a missing directory is
// reported before a bad extension. Only the last suffix counts, in any case: "bilan.PDF" is a PDF,
// "bilan.v2" is neither kind.
ExportBilan::Format ExportBilan::format(const QString &chemin)
{
    const QString extension = QFileInfo(chemin).suffix().toLower();
    if (extension == u"pdf"_s)
        return Format::pdf;
    if (extension == u"csv"_s)
        return Format::csv;
    return Format::aucun;
}

bool ExportBilan::ecrire(const QString &chemin, const std::vector<Partie> &parties, const QString &prenom,
                         const QString &remarque, QString &erreur)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    if (QFileInfo(chemin).isDir()) {
        erreur = tr("%1 est un dossier ; donnez un nom de fichier.").arg(nom);
        return false;
    }
    if (!QFileInfo(chemin).absoluteDir().exists()) {
        erreur = tr("le dossier de %1 n'existe pas.").arg(nom);
        return false;
    }
    switch (format(chemin)) {
    case Format::pdf:
        // QPdfWriter writes in place: a failure may leave a part of a file, removed here.
        if (RapportPdf::ecrire(chemin, parties, prenom, remarque, erreur))
            return true;
        QFile::remove(chemin);
        return false;
    case Format::csv: {
        // QSaveFile replaces the target only at commit; if a step before it fails, a file already
        // there keeps its content. The first name and the remark are not used for CSV.
        QSaveFile f(chemin);
        if (f.open(QIODevice::WriteOnly) && f.write(Synthese::csv(parties)) >= 0 && f.commit())
            return true;
        erreur = tr("impossible d'écrire %1 : %2").arg(nom, f.errorString());
        return false;
    }
    case Format::aucun: break;
    }
    erreur = tr("%1 : le nom doit finir par .pdf ou par .csv.").arg(nom);
    return false;
}
