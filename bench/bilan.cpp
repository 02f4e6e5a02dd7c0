// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's record: the time the record takes to be written when a division ends (the
// last right answer through the tutor, the record listening, its file holding 200 divisions
// already), 31 times, target under 10 ms; and the time 200 divisions take to be written as
// a PDF report, 5 times. Medians and the slowest. scripts/bench runs it offscreen.
#include "tutor/carnet.h"
#include "tutor/hasard.h"
#include "tutor/pause.h"
#include "tutor/releve.h"
#include "tutor/saisie.h"
#include "tutor/tuteur.h"
#include "window/exportbilan.h"
#include "window/police.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class Moyens : public Hasard, public Pause
{
public:
    quint32 random(quint32) override { return 0; }
    void attendre(std::chrono::milliseconds) override {}
};

// 52847 : 36 played to the equality, a wrong answer and a help on the way; the equality,
// which ends it, is left to the caller.
void jouerJusquAEgalite(Tuteur &t)
{
    t.donner({Enonce{52847, 36}});
    t.niv3Click();
    t.demarrerClick();
    t.ouiClick();
    t.nonClick();
    t.ouiClick();
    t.validClick({u"9"_s, {}, {}, {}, {}, {}, {}});
    t.hilfeClick();
    while (t.etat().etape != Etape::egalite) {
        const Exercice &e = t.etat();
        if (e.etape == Etape::abaissement)
            t.Edit2Click(e.colonneEnCours());
        else
            t.validClick({QString::number(e.etape == Etape::quotient  ? e.quotientPartiel()
                                          : e.etape == Etape::produit ? e.produit()
                                                                      : e.reste),
                          {}, {}, {}, {}, {}, {}});
    }
}

void imprimer(const char *ligne, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-52s median %8.2f ms   slowest %8.2f ms\n", ligne, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Police::substituer();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"bilan.json"_s);
    Moyens moyens;
    Releve plateau;
    Tuteur t(plateau, moyens, moyens);
    Carnet carnet;
    t.ecouter(carnet);
    carnet.garderDans(chemin);
    const Saisie egalite{{}, u"52847"_s, u"36"_s, u"1467"_s, u"35"_s, u"35"_s, u"36"_s};
    for (int i = 0; i < 200; ++i) {
        jouerJusquAEgalite(t);
        t.validClick(egalite);
    }

    std::vector<double> ecritures;
    for (int i = 0; i < 31; ++i) {
        jouerJusquAEgalite(t);
        QElapsedTimer chrono;
        chrono.start();
        t.validClick(egalite);
        ecritures.push_back(chrono.nsecsElapsed() / 1e6);
    }
    if (!carnet.probleme().isEmpty())
        qFatal("%s", qPrintable(carnet.probleme()));
    imprimer("record written as a division ends (200+ kept)", ecritures);

    const std::vector<Partie> deuxCents(carnet.parties().begin(), carnet.parties().begin() + 200);
    std::vector<double> pdf;
    for (int i = 0; i < 5; ++i) {
        QString erreur;
        QElapsedTimer chrono;
        chrono.start();
        if (!ExportBilan::ecrire(dossier.filePath(u"bilan.pdf"_s), deuxCents, u"Léa"_s, QString(), erreur))
            qFatal("%s", qPrintable(erreur));
        pdf.push_back(chrono.nsecsElapsed() / 1e6);
    }
    imprimer("200 divisions exported to PDF", pdf);
    return 0;
}
