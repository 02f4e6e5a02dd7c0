// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The owl in Spanish, Italian and Portuguese: which language is chosen, that every text is
// translated, that a whole exercise in Spanish shows no French, and that every text fits.
#include "banc.h"

#include "messages/bulle.h"
#include "window/commandes.h"
#include "window/dialogueposer.h"
#include "window/langue.h"
#include "window/placement.h"

#include <QAccessible>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Those the build compiles in.
const QStringList langues = QStringLiteral(KORALUME_LANGUES).split(u' ');

// A language installed for the life of the object, as the program installs it at start.
class Parler
{
public:
    explicit Parler(const QString &langue) : traduction(Langue::installer({langue})) {}
    ~Parler()
    {
        if (traduction)
            QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
    Parler(const Parler &) = delete;
    Parler &operator=(const Parler &) = delete;
    QTranslator *const traduction;
};

// One text of a translators' file.
struct Entree
{
    QString contexte, source;
    bool pluriel = false;
    QStringList traductions; // one per plural form
    bool finie = false;
};

std::vector<Entree> lireTs(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(chemin));
    std::vector<Entree> entrees;
    QString contexte;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto nom = xml.name();
        if (nom == u"name"_s) {
            contexte = xml.readElementText();
        } else if (nom == u"message"_s) {
            Entree e;
            e.contexte = contexte;
            e.pluriel = xml.attributes().value(u"numerus"_s) == u"yes"_s;
            entrees.push_back(e);
        } else if (nom == u"source"_s) {
            entrees.back().source = xml.readElementText();
        } else if (nom == u"translation"_s) {
            entrees.back().finie = xml.attributes().value(u"type"_s).isEmpty();
            if (!entrees.back().pluriel)
                entrees.back().traductions << xml.readElementText();
        } else if (nom == u"numerusform"_s) {
            entrees.back().traductions << xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(chemin), qPrintable(xml.errorString()));
    return entrees;
}

QString fichierTs(const QString &langue)
{
    return QStringLiteral(KORALUME_SOURCES) + u"/translations/koralume_"_s + langue + u".ts"_s;
}

// The placeholders of a text, sorted: "%2 ... %1" and "%1 ... %2" have the same.
QStringList marques(const QString &texte)
{
    QStringList m;
    for (const auto &trouve : QRegularExpression(u"%(\\d|n)"_s).globalMatch(texte))
        m << trouve.captured();
    m.sort();
    return m;
}

// A sentence that starts in lower case after a full stop: "Bravo. tu peux".
const QRegularExpression phraseEnMinuscule(u"[.!?]\\s+\\p{Ll}"_s);

QStringList mots(const QString &texte)
{
    QStringList m;
    for (const auto &trouve : QRegularExpression(u"\\p{L}+"_s).globalMatch(texte))
        m << trouve.captured().toLower();
    return m;
}

// Everything the window shows or says to a screen reader: captions, hints, titles, and the
// name and description of every control shown.
QStringList toutCeQuiSeVoitOuSEntend(QWidget *fenetre)
{
    QStringList textes{fenetre->windowTitle()};
    QList<QWidget *> controles = fenetre->findChildren<QWidget *>();
    controles.prepend(fenetre);
    for (QWidget *c : controles) {
        if (!c->isVisible())
            continue;
        textes << c->toolTip() << controle::texte(c);
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            textes << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(c))
            textes << g->title();
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c))
            textes << a->text(QAccessible::Name) << a->text(QAccessible::Description);
    }
    return textes;
}

} // namespace

class TestLangues : public QObject
{
    Q_OBJECT

private slots:
    void choix_data();
    void choix();
    void traduit_data();
    void traduit();
    void espagnol();
    void textes_data();
    void textes();
    void tientEnPlace_data();
    void tientEnPlace();
};

void TestLangues::choix_data()
{
    QTest::addColumn<QStringList>("systeme");
    QTest::addColumn<QString>("parlee"); // the language of the translation returned
    QTest::addColumn<QString>("erreurs");
    QTest::addColumn<QString>("qt"); // a word of Qt's own, in its help of the options
    QTest::addColumn<QString>("coller"); // and in the answer box's menu
    const QString fr = u"Tu t'es trompé 2 fois"_s, es = u"Te has equivocado 2 veces"_s, it = u"Hai sbagliato 2 volte"_s,
                  pt = u"Enganaste-te 2 vezes"_s, br = u"Erros: 2"_s;
    // French has no translation of its own, Qt's French words only.
    const QString francais = u"fr_FR"_s, options = u"Options :"_s, colle = u"Co&ller"_s;
    QTest::newRow("espagnol d'Espagne") << QStringList{u"es-ES"_s} << u"es"_s << es << u"Opciones:"_s << u"&Pegar"_s;
    QTest::newRow("espagnol du Mexique") << QStringList{u"es_MX"_s} << u"es"_s << es << u"Opciones:"_s << u"&Pegar"_s;
    QTest::newRow("italien") << QStringList{u"it-IT"_s} << u"it"_s << it << u"Opzioni:"_s << u"&Incolla"_s;
    // Debian has Qt's words in Brazilian Portuguese only; the program brings its own for Portugal.
    QTest::newRow("portugais") << QStringList{u"pt-PT"_s} << u"pt_PT"_s << pt << u"Opções:"_s << u"Co&lar"_s;
    QTest::newRow("portugais seul") << QStringList{u"pt"_s} << u"pt_PT"_s << pt << u"Opções:"_s << u"Co&lar"_s;
    QTest::newRow("portugais du Brésil") << QStringList{u"pt-BR"_s} << u"pt_BR"_s << br << u"Opções:"_s << u"C&olar"_s;
    QTest::newRow("nom de variable d'environnement") << QStringList{u"pt_BR.UTF-8"_s} << u"pt_BR"_s << br
                                                      << u"Opções:"_s << u"C&olar"_s;
    QTest::newRow("allemand puis italien") << QStringList{u"de-DE"_s, u"it"_s} << u"it"_s << it << u"Opzioni:"_s
                                           << u"&Incolla"_s;
    QTest::newRow("français avant l'espagnol") << QStringList{u"fr-FR"_s, u"es-ES"_s} << francais << fr << options << colle;
    QTest::newRow("anglais seul") << QStringList{u"en-US"_s} << francais << fr << options << colle;
    QTest::newRow("la langue C") << QStringList{u"C"_s} << francais << fr << options << colle;
    QTest::newRow("aucune") << QStringList{} << francais << fr << options << colle;
}

void TestLangues::choix()
{
    QFETCH(QStringList, systeme);
    QFETCH(QString, parlee);
    QFETCH(QString, erreurs);
    QFETCH(QString, qt);
    QFETCH(QString, coller);
    // The entries of a real box's menu, shortcuts left out.
    const auto menu = [] {
        QLineEdit boite;
        const std::unique_ptr<QMenu> m(boite.createStandardContextMenu());
        QStringList textes;
        for (const QAction *a : m->actions())
            textes << a->text().section(u'\t', 0, 0);
        return textes;
    };
    {
        const std::unique_ptr<QTranslator> t(Langue::installer(systeme));
        QVERIFY(t);
        QCOMPARE(t->language(), parlee);
        QCOMPARE(Bulle::scoreErreurs(2), erreurs);
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Options:"), qt);
        QVERIFY2(menu().contains(coller), qPrintable(menu().join(u", "_s)));
    }
    // Qt's words go away with the program's.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Options:"), u"Options:"_s);
    QVERIFY(menu().contains(u"&Paste"_s));
}

void TestLangues::traduit_data()
{
    QTest::addColumn<QString>("langue");
    for (const QString &l : langues)
        QTest::newRow(qPrintable(l)) << l;
}

// Every text of the program, as lupdate finds it in the sources today, is in each language's
// file, finished, with the French text's placeholders, and the file holds no text gone since.
void TestLangues::traduit()
{
    QFETCH(QString, langue);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString frais = dossier.filePath(u"frais.ts"_s);
    QProcess lupdate;
    const QString racine = QStringLiteral(KORALUME_SOURCES);
    lupdate.setWorkingDirectory(racine);
    lupdate.start(QStringLiteral(KORALUME_LUPDATE),
                  {u"-silent"_s, u"-I"_s, racine, u"-source-language"_s, u"fr"_s, u"-locations"_s, u"none"_s,
                   u"messages"_s, u"tutor"_s, u"window"_s, u"-ts"_s, frais});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);

    std::set<std::pair<QString, QString>> attendues;
    for (const Entree &e : lireTs(frais)) {
        attendues.insert({e.contexte, e.source});
        // French quotes, a no-break space inside them so that a line never breaks there.
        QVERIFY2(!e.source.contains(u'"') && e.source.count(u"«\u00a0"_s) == e.source.count(u'«')
                     && e.source.count(u"\u00a0»"_s) == e.source.count(u'»'),
                 qPrintable(u"quotes: "_s + e.source));
        QVERIFY2(!e.source.contains(phraseEnMinuscule), qPrintable(u"sentence in lower case: "_s + e.source));
    }
    QVERIFY(attendues.size() > 50);

    std::set<std::pair<QString, QString>> traduites;
    for (const Entree &e : lireTs(fichierTs(langue))) {
        const QString ou = e.contexte + u": "_s + e.source;
        QVERIFY2(attendues.count({e.contexte, e.source}), qPrintable(u"no longer in the program: "_s + ou));
        QVERIFY2(e.finie, qPrintable(u"unfinished: "_s + ou));
        QVERIFY2(!e.traductions.isEmpty(), qPrintable(u"no translation: "_s + ou));
        if (e.pluriel)
            QVERIFY2(e.traductions.size() >= 2, qPrintable(u"one plural form only: "_s + ou));
        for (const QString &t : e.traductions) {
            QVERIFY2(!t.trimmed().isEmpty(), qPrintable(u"empty: "_s + ou));
            QVERIFY2(!t.contains(u'"') && !t.contains(phraseEnMinuscule), qPrintable(u"typography: "_s + t));
            QVERIFY2(marques(t) == marques(e.source), qPrintable(u"placeholders differ: "_s + ou + u" -> "_s + t));
        }
        traduites.insert({e.contexte, e.source});
    }
    for (const auto &[contexte, source] : attendues)
        QVERIFY2(traduites.count({contexte, source}), qPrintable(u"missing: "_s + contexte + u": "_s + source));
}

// A whole exercise in Spanish, a mistake, a help and a wrong equality included: not one word of
// the French texts shows or is said, from the greeting to the score, nor in the teacher's window.
void TestLangues::espagnol()
{
    std::set<QString> francais, espagnol;
    for (const Entree &e : lireTs(fichierTs(u"es"_s))) {
        for (const QString &m : mots(e.source))
            francais.insert(m);
        // A text left in French is no Spanish: its words stay French.
        for (const QString &t : e.traductions)
            if (t != e.source)
                for (const QString &m : mots(t))
                    espagnol.insert(m);
    }
    for (const QString &m : espagnol)
        francais.erase(m);
    QVERIFY(francais.count(u"reste"_s) && francais.count(u"quitter"_s));

    Parler parler(u"es"_s);
    QVERIFY(parler.traduction);
    Banc b;
    QStringList vus;
    const auto regarder = [&](QWidget *fenetre = nullptr) {
        for (const QString &texte : toutCeQuiSeVoitOuSEntend(fenetre ? fenetre : &b.fm)) {
            for (const QString &m : mots(texte))
                if (francais.count(m))
                    vus << u"\""_s + texte + u"\""_s;
        }
    };
    regarder();
    QCOMPARE(b.bulle(), u"¡Hola! Para practicar las divisiones, elige un nivel de dificultad."_s);

    const Division d(2, 4063, 10);
    b.nouvelle(d.niveau, d.dividende, d.diviseur);
    regarder();
    b.cliquer(u"oui"_s); // 4 is smaller than 10: a first mistake
    regarder();
    b.trouverPartiel(d);
    regarder();
    b.repondre(u"9"_s);
    regarder();
    QCOMPARE(b.bulle(), u"No, inténtalo otra vez. ¿Cuántas veces cabe 10 en 40?"_s);
    b.cliquer(u"hilfe"_s); // writes the quotient digit in red
    regarder();
    for (std::size_t j = 0; j < d.tours.size(); ++j) {
        const auto &t = d.tours[j];
        if (j > 0) {
            b.repondre(QString::number(t.chiffre));
            regarder();
        }
        b.repondre(QString::number(t.produit));
        regarder();
        b.repondre(QString::number(t.reste));
        regarder();
        if (j + 1 < d.tours.size()) {
            b.abaisser(t.colonne + 1);
            regarder();
        }
    }
    // A third mistake.
    b.remplirEgalite(u"4064"_s, u"10"_s, u"406"_s, u"3"_s, u"3"_s, u"10"_s);
    b.cliquer(u"valid"_s);
    regarder();
    b.ecrireEgalite(d);
    regarder();
    QCOMPARE(b.texte(u"Label19"_s), u"Te has equivocado 3 veces"_s);
    QCOMPARE(b.texte(u"Label20"_s), u"Has pedido ayuda 1 vez"_s);

    // The teacher's window, with a division the board cannot take.
    DialoguePoser dialogue;
    dialogue.show();
    regarder(&dialogue);
    for (const auto &[boite, texte] : {std::pair{u"dividende"_s, u"5"_s}, {u"diviseur"_s, u"0"_s}}) {
        dialogue.findChild<QLineEdit *>(boite)->setText(texte);
        regarder(&dialogue);
    }
    QVERIFY(!dialogue.findChild<QLabel *>(u"fauteDividende"_s)->text().isEmpty());
    vus.removeDuplicates();
    QVERIFY2(vus.isEmpty(), qPrintable(u"French in Spanish: "_s + vus.join(u", "_s)));
}

void TestLangues::textes_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("texte"); // which one, see below
    QTest::addColumn<QString>("attendu");
    const QString nb(u'\u00a0');
    QTest::newRow("fr, bravo") << u"fr"_s << u"bravo"_s << u"Bravo, tu peux essayer une nouvelle division."_s;
    QTest::newRow("fr, non") << u"fr"_s << u"non"_s
                             << u"Erreur ! 4 est plus petit que 10. Clique sur «%1non%1»."_s.arg(nb);
    QTest::newRow("fr, inégalité") << u"fr"_s << u"inegalite"_s << u"L'inégalité n'est pas correcte."_s;
    QTest::newRow("es, inégalité") << u"es"_s << u"inegalite"_s << u"La desigualdad no es correcta."_s;
    QTest::newRow("it, reste") << u"it"_s << u"reste"_s << u"Il resto non è corretto. Riprova."_s;
    QTest::newRow("fr, quotient") << u"fr"_s << u"quotient"_s << u"Le quotient n'est pas correct. Recommence."_s;
    QTest::newRow("es, quotient") << u"es"_s << u"quotient"_s << u"El cociente no es correcto. Vuelve a intentarlo."_s;
    QTest::newRow("pt_BR, diviseur") << u"pt_BR"_s << u"diviseur"_s << u"O divisor não está certo. Tente de novo."_s;
    QTest::newRow("fr, à l'aide") << u"fr"_s << u"aide"_s << u"À l'aide ! | À l'aide !"_s;
    QTest::newRow("it, poser") << u"it"_s << u"poser"_s << u"Assegna una divisione…"_s;
    QTest::newRow("pt, aucune erreur") << u"pt"_s << u"zero"_s << u"Enganaste-te 0 vezes"_s;
    QTest::newRow("pt, une erreur") << u"pt"_s << u"une"_s << u"Enganaste-te 1 vez"_s;
    QTest::newRow("pt_BR, aucune erreur") << u"pt_BR"_s << u"zero"_s << u"Erros: 0"_s;
    QTest::newRow("es, valider") << u"es"_s << u"valider"_s << u"validar | Haz clic aquí para validar tus respuestas"_s;
    // The teacher is spoken to formally.
    QTest::newRow("fr, enseignant") << u"fr"_s << u"consigne"_s << u"Écrivez la division que l'enfant va poser."_s;
    QTest::newRow("es, enseignant") << u"es"_s << u"consigne"_s << u"Escriba la división que va a hacer el niño."_s;
    QTest::newRow("it, enseignant") << u"it"_s << u"consigne"_s << u"Scriva la divisione che il bambino farà."_s;
    QTest::newRow("pt, enseignant") << u"pt"_s << u"consigne"_s << u"Escreva a divisão que a criança vai fazer."_s;
    QTest::newRow("pt_BR, enseignant") << u"pt_BR"_s << u"consigne"_s << u"Escreva a divisão que a criança vai armar."_s;
}

// Texts as the child or the teacher gets them, in the real window where they are shown there.
void TestLangues::textes()
{
    QFETCH(QString, langue);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    Parler parler(langue);
    const std::map<QString, std::function<QString()>> textes{
        {u"bravo"_s, [] { return Bulle::texte(Message::bravo, 0, 0); }},
        {u"non"_s, [] { return Bulle::texte(Message::plusPetit, 4, 10); }},
        {u"inegalite"_s, [] { return Bulle::texte(Message::inegaliteFausse, 0, 0); }},
        {u"reste"_s, [] { return Bulle::texte(Message::resteFaux, 0, 0); }},
        {u"quotient"_s, [] { return Bulle::texte(Message::quotientFaux, 0, 0); }},
        {u"diviseur"_s, [] { return Bulle::texte(Message::diviseurFaux, 0, 0); }},
        {u"aide"_s,
         [] {
             Banc b;
             return b.w<QPushButton>(u"hilfe"_s)->text() + u" | "_s + b.fm.commandes().aide->text();
         }},
        {u"poser"_s,
         [] {
             Banc b;
             return b.fm.commandes().poser->text();
         }},
        {u"zero"_s, [] { return Bulle::scoreErreurs(0); }},
        {u"une"_s, [] { return Bulle::scoreErreurs(1); }},
        {u"valider"_s,
         [] {
             Banc b;
             return b.w<QPushButton>(u"valid"_s)->text() + u" | "_s + b.w(u"valid"_s)->toolTip();
         }},
        {u"consigne"_s,
         [] {
             DialoguePoser d;
             return d.findChild<QLabel *>(u"consigne"_s)->text();
         }},
    };
    QCOMPARE(textes.at(texte)(), attendu);
}

void TestLangues::tientEnPlace_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<bool>("tableau"); // in full screen, the board's arrangement
    for (bool tableau : {false, true}) {
        const char *ou = tableau ? ", board" : "";
        // French: the layout's own, as a check of the measure.
        QTest::addRow("fr%s", ou) << u"fr"_s << tableau;
        for (const QString &l : langues)
            QTest::addRow("%s%s", qPrintable(l), ou) << l << tableau;
    }
}

// Each caption measured in its control's font against the room the control leaves it.
void TestLangues::tientEnPlace()
{
    QFETCH(QString, langue);
    QFETCH(bool, tableau);
    Parler parler(langue);
    QVERIFY(parler.traduction);
    Banc b;
    if (tableau) {
        b.fm.showFullScreen();
        QTRY_VERIFY(b.fm.isFullScreen());
        QTRY_VERIFY(b.fm.zoom() != 1.0);
    }
    QStringList coupes;
    const auto mesurer = [&](const QWidget *c, const QString &texte, int largeur, int hauteur, int drapeaux) {
        const QRect besoin = QFontMetrics(c->font()).boundingRect(QRect(0, 0, largeur, hauteur), drapeaux, texte);
        if (besoin.width() > largeur || besoin.height() > hauteur)
            coupes << u"%1 \"%2\": needs %3x%4, has %5x%6"_s.arg(c->objectName(), texte)
                          .arg(besoin.width()).arg(besoin.height()).arg(largeur).arg(hauteur);
    };

    // The bubble, with the widest numbers a division gives it. Its text ends above the first
    // control drawn over it, oui and non: what runs under them is hidden.
    auto *bulle = b.w<QLabel>(u"Label1"_s);
    int hauteur = bulle->contentsRect().height();
    for (const QWidget *c : b.w(u"client"_s)->findChildren<QWidget *>())
        if (c != bulle && !c->inherits("Image") && c->geometry().intersects(bulle->geometry()))
            hauteur = std::min(hauteur, c->y() - bulle->y());
    if (!tableau)
        QCOMPARE(hauteur, b.w(u"oui"_s)->y() - bulle->y());
    QStringList messages{bulle->text()};
    using M = Message;
    for (Message m : {M::assezGrand, M::combienDeFois, M::combienFont, M::queResteTIl, M::abaisser, M::egalite,
                      M::nonQuotient, M::nonProduit, M::nonReste, M::nonAbaisser, M::bravo, M::plusPetit,
                      M::plusGrand, M::inegaliteFausse, M::resteFaux, M::produitFaux, M::dividendeFaux,
                      M::bienAvecAide, M::voiciLaReponse, M::invitation, M::accueil, M::quotientFaux,
                      M::diviseurFaux})
        messages << Bulle::texte(m, 989, 99);
    for (const QString &m : messages)
        mesurer(bulle, m, bulle->contentsRect().width(), hauteur, int(bulle->alignment()) | Qt::TextWordWrap);

    for (const QString &nom : {u"demarrer"_s, u"valid"_s, u"hilfe"_s, u"Button1"_s}) {
        auto *bouton = b.w<QPushButton>(nom);
        QStyleOptionButton o;
        o.initFrom(bouton);
        o.text = bouton->text();
        const QRect place = bouton->style()->subElementRect(QStyle::SE_PushButtonContents, &o, bouton);
        const int marge = bouton->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, bouton);
        mesurer(bouton, bouton->text(), place.width() - marge, place.height(), Qt::AlignCenter);
    }
    for (const QString &nom : {u"niv1"_s, u"niv2"_s, u"niv3"_s}) {
        auto *r = b.w<QRadioButton>(nom);
        QStyleOptionButton o;
        o.initFrom(r);
        o.text = r->text();
        const QRect place = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r);
        mesurer(r, r->text(), place.width(), r->height(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    auto *groupe = b.w<QGroupBox>(u"RadioGroup1"_s);
    QStyleOptionGroupBox og;
    og.initFrom(groupe);
    og.text = groupe->title();
    og.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    og.textAlignment = groupe->alignment();
    const QRect titre = groupe->style()->subControlRect(QStyle::CC_GroupBox, &og, QStyle::SC_GroupBoxLabel, groupe);
    mesurer(groupe, groupe->title(), groupe->width() - titre.left(), titre.height(), Qt::AlignLeft);
    // The layout's own boxes are as wide as the French words' advance: the ink of "non" in the
    // stand-in font overhangs its box by a pixel. A translated word is given as much.
    for (const QString &nom : {u"oui"_s, u"non"_s}) {
        auto *l = b.w<QLabel>(nom);
        if (l->fontMetrics().horizontalAdvance(l->text()) > l->width())
            coupes << nom + u" \""_s + l->text() + u"\" is wider than its box"_s;
    }

    // The score lines grow with their text; each must stay on the board from where it stands.
    const std::pair<QString, QStringList> scores[] = {
        {u"Label19"_s, {Bulle::scoreErreurs(99), Bulle::scoreErreurs(1)}},
        {u"Label20"_s, {Bulle::scoreAides(99), Bulle::scoreAides(1)}}};
    // On the board they stand under the levels, as far as the bubble's picture: up to its first
    // dark pixel, the owl's.
    const QImage chouette = b.w(u"Image1"_s)->grab().toImage();
    const auto devantLaChouette = [&](const QLabel *l) {
        const QPoint haut = l->pos() - b.w(u"Image1"_s)->pos(); // both on the board
        for (int x = haut.x(); x < chouette.width(); ++x)
            for (int y = std::max(0, haut.y()); y < std::min(chouette.height(), haut.y() + l->height()); ++y)
                if (qGray(chouette.pixel(x, y)) < 128)
                    return x - haut.x();
        return chouette.width() - haut.x();
    };
    for (const auto &[nom, textes] : scores) {
        auto *l = b.w<QLabel>(nom);
        const int largeur = tableau ? devantLaChouette(l) : Placement::largeurDessin - l->x();
        for (const QString &score : textes)
            mesurer(l, score, largeur, tableau ? Placement::hauteurDessin : Placement::hauteurDessin - l->y(), int(l->alignment()));
    }
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(u"\n"_s)));
}

QTEST_MAIN(TestLangues)
#include "tst_langues.moc"
