// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fenetrebilan.h"

#include "tutor/carnet.h"
#include "tutor/synthese.h"
#include "window/exportbilan.h"
#include "window/police.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Shows today's divisions from a Carnet it holds by reference, which must therefore outlive the
// dialog. The constructor builds the widgets and ends with remplir, which reads the record afresh
// and is run again after an erasure. Saving goes from a button through choisirFichier to
// enregistrer, which hands the whole record to ExportBilan, not just the day on show.
FenetreBilan::FenetreBilan(Carnet &carnet, qreal zoom, QWidget *parent) : QDialog(parent), carnet(carnet)
{
    setObjectName(u"bilan"_s);
    setWindowTitle(tr("Bilan"));
    setFont(Police::comic(qRound(Police::texteFenetre * zoom)));

    auto *titre = new QLabel(tr("Les divisions d'aujourd'hui, %1")
                                 .arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    resume = new QLabel;
    resume->setObjectName(u"resume"_s);
    resume->setWordWrap(true);
    resume->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Has to come after the interaction flags, which set a click-only focus policy themselves;
    // with this one Tab reaches the summary too.
    resume->setFocusPolicy(Qt::StrongFocus);
    remarque = new QLabel;
    remarque->setObjectName(u"remarque"_s);
    remarque->setWordWrap(true);

    table = new QTableWidget(0, 7);
    table->setObjectName(u"divisions"_s);
    table->setAccessibleName(tr("Les divisions d'aujourd'hui"));
    // Seven headings for the seven columns, in the order in which remplir fills its cells.
    table->setHorizontalHeaderLabels(
        {tr("heure"), tr("division"), tr("niveau"), tr("fin"), tr("erreurs"), tr("aides"), tr("réponses fausses")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of going from cell to cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);

    prenom = new QLineEdit;
    prenom->setObjectName(u"prenom"_s);
    prenom->setAccessibleName(tr("Prénom, pour ce PDF seulement"));
    auto *formulaire = new QFormLayout;
    formulaire->addRow(tr("Prénom (pour ce PDF seulement, jamais gardé) :"), prenom);

    auto *boutons = new QDialogButtonBox;
    pdf = boutons->addButton(tr("Enregistrer en PDF…"), QDialogButtonBox::ActionRole);
    csv = boutons->addButton(tr("Enregistrer en CSV…"), QDialogButtonBox::ActionRole);
    efface = boutons->addButton(tr("Effacer le bilan…"), QDialogButtonBox::DestructiveRole);
    fermer = boutons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    pdf->setObjectName(u"enregistrerPdf"_s);
    csv->setObjectName(u"enregistrerCsv"_s);
    efface->setObjectName(u"effacer"_s);
    fermer->setObjectName(u"fermer"_s);
    // Buttons in a QDialog are auto-default, so Enter in the first-name box would otherwise press
    // one of them.
    for (QPushButton *b : {pdf, csv, efface, fermer})
        b->setAutoDefault(false);
    // Buttons with the action or destructive role neither accept nor reject the dialog, so each is
    // connected by itself; "Fermer" goes through rejected.
    connect(pdf, &QPushButton::clicked, this, [this] { choisirFichier(tr("Documents PDF (*.pdf)"), u".pdf"_s); });
    connect(csv, &QPushButton::clicked, this,
            [this] { choisirFichier(tr("Tableaux CSV (*.csv)"), u".csv"_s); });
    connect(efface, &QPushButton::clicked, this, &FenetreBilan::demanderEffacer);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The widgets made without a parent become the dialog's children through this layout, and are
    // deleted with it.
    auto *mise = new QVBoxLayout(this);
    mise->addWidget(titre);
    mise->addWidget(remarque);
    mise->addWidget(resume);
    mise->addWidget(table, 1);
    mise->addLayout(formulaire);
    mise->addWidget(boutons);
    resize(QSize(860, 520) * zoom);
    // Comes last because it writes to the summary, the remark, the table and the erase button,
    // which must all exist.
    remplir();
    table->setFocus(Qt::OtherFocusReason);
}

void FenetreBilan::remplir()
{
    const std::vector<Partie> jour = carnet.du(QDate::currentDate());
    QStringList lignes{Synthese::totaux(jour)};
    if (!Synthese::souvent(jour).isEmpty())
        lignes << Synthese::souvent(jour);
    // Unsigned subtraction, which relies on the day's divisions being part of the whole record: 12
    // kept with 5 of today gives 7 earlier ones.
    const std::size_t anciennes = carnet.parties().size() - jour.size();
    if (anciennes > 0)
        lignes << tr("Divisions des jours précédents, gardées aussi : %1 ; les fichiers enregistrés les comprennent.")
                      .arg(anciennes);
    resume->setText(lignes.join(u'\n'));
    resume->setAccessibleName(lignes.join(u' '));

    QStringList remarques;
    for (const QString &r : {carnet.miseDeCote(), carnet.probleme()})
        if (!r.isEmpty())
            remarques << r;
    if (carnet.chemin().isEmpty())
        remarques << tr("Rien n'est gardé sur cet ordinateur : ce bilan disparaît à la fermeture du programme.");
    remarque->setText(remarques.join(u'\n'));
    // Hidden when there is nothing to say, so that the layout keeps no room for an empty label.
    remarque->setVisible(!remarques.isEmpty());

    // On a refill, surplus rows go with their items, and setItem below deletes the item it
    // replaces.
    table->setRowCount(int(jour.size()));
    for (int i = 0; i < int(jour.size()); ++i) {
        const Partie &p = jour[std::size_t(i)];
        const QString cellules[] = {QLocale().toString(p.debut.time(), QLocale::ShortFormat),
                                    p.division() + u", "_s + p.origine(),
                                    QString::number(p.niveau),
                                    p.nomSortie(),
                                    QString::number(p.totalErreurs()),
                                    QString::number(p.totalAides()),
                                    Synthese::fautes(p).join(u'\n')};
        for (int c = 0; c < int(std::size(cellules)); ++c)
            table->setItem(i, c, new QTableWidgetItem(cellules[c]));
    }
    table->resizeColumnsToContents();
    // Rows come after columns, since the height of wrapped text depends on the width it gets.
    table->resizeRowsToContents();
    // Looks at the whole record, not the day: with nothing done today, earlier divisions can still
    // be erased.
    efface->setEnabled(!carnet.parties().empty());
}

void FenetreBilan::choisirFichier(const QString &filtre, const QString &extension)
{
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString chemin = QFileDialog::getSaveFileName(this, tr("Enregistrer le bilan"),
                                                  dossier + u"/bilan"_s + extension, filtre);
    // An empty path means that the teacher cancelled.
    if (chemin.isEmpty())
        return;
    // The button's extension is only added to a name that has neither known one: "bilan" becomes
    // "bilan.pdf" and "notes.v2" becomes "notes.v2.pdf". A name ending in .csv given under the PDF
    // button stays, and a CSV is written.
    if (ExportBilan::format(chemin) == ExportBilan::Format::aucun)
        chemin += extension;
    enregistrer(chemin);
}

bool FenetreBilan::enregistrer(const QString &chemin)
{
    QString erreur;
    // The first name is read from its box at this moment and passed on, not stored in the record.
    // The remark sent along is the record's miseDeCote text, one of those shown above the summary.
    if (ExportBilan::ecrire(chemin, carnet.parties(), prenom->text(), carnet.miseDeCote(), erreur))
        return true;
    QMessageBox::warning(this, tr("Bilan"), tr("Le bilan n'a pas été enregistré : %1").arg(erreur));
    return false;
}

void FenetreBilan::demanderEffacer()
{
    // "No" is the default button, so pressing Enter straight away erases nothing.
    const auto reponse = QMessageBox::question(
        this, tr("Effacer le bilan"),
        tr("Effacer toutes les divisions gardées, de tous les jours ? Elles ne pourront pas être retrouvées."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (reponse == QMessageBox::Yes)
        effacer();
}

void FenetreBilan::effacer()
{
    carnet.effacer();
    // The summary, the table and the erase button still show the old record until this refill.
    remplir();
}
