<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1 is where a cell of the board stands, %2 the digit written in it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Bulle</name>
    <message>
        <source>Bonjour ! Pour t&apos;entraîner à faire des divisions euclidiennes, choisis un niveau de difficulté.</source>
        <translation>Ciao! Per esercitarti con le divisioni, scegli un livello di difficoltà.</translation>
    </message>
    <message>
        <source>%1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)</source>
        <translation>%1 è abbastanza grande da contenere il divisore? (clicca su sì o su no)</translation>
    </message>
    <message>
        <source>Dans %1, combien de fois peut-on mettre %2 ?</source>
        <translation>In %1, quante volte ci sta %2?</translation>
    </message>
    <message>
        <source>Combien font %1 fois %2 ?</source>
        <translation>Quanto fa %1 per %2?</translation>
    </message>
    <message>
        <source>Que reste-t-il si l&apos;on enlève %1 à %2 ?</source>
        <extracomment>%1 is the product taken away, %2 the partial dividend it is taken from.</extracomment>
        <translation>Quanto resta se togli %1 da %2?</translation>
    </message>
    <message>
        <source>Clique sur le chiffre à abaisser.</source>
        <translation>Clicca sulla cifra da abbassare.</translation>
    </message>
    <message>
        <source>Complète l&apos;égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l&apos;inégalité.</source>
        <translation>Completa l&apos;uguaglianza con il dividendo, il divisore, il quoziente e il resto, poi completa la disuguaglianza.</translation>
    </message>
    <message>
        <source>Non, essaye à nouveau. %1</source>
        <extracomment>%1 is the question asked again, a whole sentence of its own.</extracomment>
        <translation>No, prova di nuovo. %1</translation>
    </message>
    <message>
        <source>Le reste n&apos;est pas correct. Recommence.</source>
        <translation>Il resto non è corretto. Riprova.</translation>
    </message>
    <message>
        <source>Le produit n&apos;est pas correct. Recommence.</source>
        <translation>Il prodotto non è corretto. Riprova.</translation>
    </message>
    <message>
        <source>Le dividende n&apos;est pas correct. Recommence.</source>
        <translation>Il dividendo non è corretto. Riprova.</translation>
    </message>
    <message>
        <source>C&apos;est bien. Essaye une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Va bene. Prova una nuova divisione senza usare il tasto dell&apos;aiuto.</translation>
    </message>
    <message>
        <source>Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Ecco la risposta. Puoi provare una nuova divisione senza usare il tasto dell&apos;aiuto.</translation>
    </message>
    <message>
        <source>Clique sur Nouvelle division pour lancer un nouvel exercice.</source>
        <extracomment>&quot;Nouvelle division&quot; is the button&apos;s caption, which must read the same.</extracomment>
        <translation>Clicca su Nuova divisione per cominciare un nuovo esercizio.</translation>
    </message>
    <message numerus="yes">
        <source>Tu t&apos;es trompé %n fois</source>
        <translation>
            <numerusform>Hai sbagliato %n volta</numerusform>
            <numerusform>Hai sbagliato %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tu as demandé de l&apos;aide %n fois</source>
        <translation>
            <numerusform>Hai chiesto aiuto %n volta</numerusform>
            <numerusform>Hai chiesto aiuto %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo, tu peux essayer une nouvelle division.</source>
        <translation>Ottimo! Puoi provare una nuova divisione.</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus petit que %2. Clique sur «&#xa0;non&#xa0;».</source>
        <extracomment>&quot;non&quot; is the word the child clicks for no, beside the bubble.</extracomment>
        <translation>Errore! %1 è più piccolo di %2. Clicca su «no».</translation>
    </message>
    <message>
        <source>Erreur ! %1 est égal à %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <extracomment>&quot;oui&quot; is the word the child clicks for yes, beside the bubble.</extracomment>
        <translation>Errore! %1 è uguale a %2. Clicca su «sì».</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus grand que %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <translation>Errore! %1 è più grande di %2. Clicca su «sì».</translation>
    </message>
    <message>
        <source>L&apos;inégalité n&apos;est pas correcte.</source>
        <translation>La disuguaglianza non è corretta.</translation>
    </message>
    <message>
        <source>Le quotient n&apos;est pas correct. Recommence.</source>
        <translation>Il quoziente non è corretto. Riprova.</translation>
    </message>
    <message>
        <source>Le diviseur n&apos;est pas correct. Recommence.</source>
        <translation>Il divisore non è corretto. Riprova.</translation>
    </message>
</context>
<context>
    <name>Carnet</name>
    <message>
        <source>Le bilan gardé était abîmé : il a été mis de côté sous le nom %1 et un nouveau bilan a commencé.</source>
        <translation>Il resoconto salvato era danneggiato: è stato messo da parte con il nome %1 ed è iniziato un nuovo resoconto.</translation>
    </message>
    <message>
        <source>Le bilan gardé dans %1 est abîmé et n&apos;a pas pu être mis de côté ; il sera remplacé.</source>
        <translation>Il resoconto salvato in %1 è danneggiato e non è stato possibile metterlo da parte; sarà sostituito.</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas pu être écrit dans %1 : %2</source>
        <translation>Non è stato possibile scrivere il resoconto in %1: %2</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas pu être effacé de %1.</source>
        <translation>Non è stato possibile cancellare il resoconto da %1.</translation>
    </message>
</context>
<context>
    <name>Commandes</name>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nouvelle division</source>
        <translation>Nuova divisione</translation>
    </message>
    <message>
        <source>À l&apos;aide !</source>
        <translation>Aiuto!</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Rapetisser</source>
        <translation>Rimpicciolisci</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <translation>Dimensione normale</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Resoconto</translation>
    </message>
    <message>
        <source>Poser une division…</source>
        <translation>Assegna una divisione…</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voce del gufo</translation>
    </message>
    <message>
        <source>Réécouter le message</source>
        <translation>Riascoltare il messaggio</translation>
    </message>
</context>
<context>
    <name>Demarrage</name>
    <message>
        <source>%1 : le bilan n&apos;a pas été écrit : %2
</source>
        <translation>%1: il resoconto non è stato scritto: %2
</translation>
    </message>
</context>
<context>
    <name>DialogueFiche</name>
    <message>
        <source>KORALUME : préparer une fiche</source>
        <translation>KORALUME: prepara una scheda</translation>
    </message>
    <message>
        <source>Une fiche d&apos;exercices en PDF, à imprimer, avec son corrigé à la fin.</source>
        <translation>Una scheda di esercizi in PDF, da stampare, con le soluzioni alla fine.</translation>
    </message>
    <message>
        <source>Divisions &amp;tirées au hasard</source>
        <translation>Divisioni e&amp;stratte a caso</translation>
    </message>
    <message>
        <source>niveau %1</source>
        <translation>livello %1</translation>
    </message>
    <message>
        <source>&amp;Niveau :</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>N&amp;ombre de divisions :</source>
        <translation>N&amp;umero di divisioni:</translation>
    </message>
    <message>
        <source>Seulement des quotients avec un &amp;zéro</source>
        <translation>Solo quozienti con uno &amp;zero</translation>
    </message>
    <message>
        <source>&amp;Mes divisions</source>
        <translation>Le &amp;mie divisioni</translation>
    </message>
    <message>
        <source>mes divisions, une par ligne</source>
        <translation>le mie divisioni, una per riga</translation>
    </message>
    <message>
        <source>Une par ligne, par exemple 4063/10</source>
        <translation>Una per riga, per esempio 4063/10</translation>
    </message>
    <message>
        <source>&amp;Divisions, une par ligne :</source>
        <translation>&amp;Divisioni, una per riga:</translation>
    </message>
    <message>
        <source>&amp;Enregistrer en PDF…</source>
        <translation>Salva in &amp;PDF…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ligne %1, «&#xa0;%2&#xa0;» : %3</source>
        <extracomment>%1 is the line&apos;s number, %2 the division written on it, %3 what is wrong with it.</extracomment>
        <translation>Riga %1, «%2»: %3</translation>
    </message>
    <message>
        <source>%1 divisions : une fiche en tient de 1 à %2.</source>
        <translation>%1 divisioni: una scheda ne contiene da 1 a %2.</translation>
    </message>
    <message>
        <source>Enregistrer la fiche</source>
        <translation>Salva la scheda</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>divisions.pdf</source>
        <translation>divisioni.pdf</translation>
    </message>
    <message>
        <source>Fiche enregistrée : %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>Scheda salvata: %1</translation>
    </message>
    <message>
        <source>La fiche n&apos;est pas enregistrée : %1</source>
        <translation>La scheda non è stata salvata: %1</translation>
    </message>
</context>
<context>
    <name>DialoguePoser</name>
    <message>
        <source>KORALUME : poser une division</source>
        <translation>KORALUME: assegnare una divisione</translation>
    </message>
    <message>
        <source>dividende</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>diviseur</source>
        <translation>divisore</translation>
    </message>
    <message>
        <source>&amp;Dividende :</source>
        <translation>&amp;Dividendo:</translation>
    </message>
    <message>
        <source>D&amp;iviseur :</source>
        <translation>D&amp;ivisore:</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Écrivez la division que l&apos;enfant va poser.</source>
        <translation>Scriva la divisione che il bambino farà.</translation>
    </message>
</context>
<context>
    <name>ExportBilan</name>
    <message>
        <source>%1 est un dossier ; donnez un nom de fichier.</source>
        <translation>%1 è una cartella; indicate un nome di file.</translation>
    </message>
    <message>
        <source>le dossier de %1 n&apos;existe pas.</source>
        <translation>la cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 : %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 : le nom doit finir par .pdf ou par .csv.</source>
        <translation>%1: il nome deve finire con .pdf o con .csv.</translation>
    </message>
</context>
<context>
    <name>FenetreBilan</name>
    <message>
        <source>Bilan</source>
        <translation>Resoconto</translation>
    </message>
    <message>
        <source>Les divisions d&apos;aujourd&apos;hui, %1</source>
        <translation>Le divisioni di oggi, %1</translation>
    </message>
    <message>
        <source>Les divisions d&apos;aujourd&apos;hui</source>
        <translation>Le divisioni di oggi</translation>
    </message>
    <message>
        <source>heure</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisione</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>erreurs</source>
        <translation>errori</translation>
    </message>
    <message>
        <source>aides</source>
        <translation>aiuti</translation>
    </message>
    <message>
        <source>réponses fausses</source>
        <translation>risposte sbagliate</translation>
    </message>
    <message>
        <source>Prénom, pour ce PDF seulement</source>
        <translation>Nome, solo per questo PDF</translation>
    </message>
    <message>
        <source>Prénom (pour ce PDF seulement, jamais gardé) :</source>
        <translation>Nome (solo per questo PDF, mai salvato):</translation>
    </message>
    <message>
        <source>Enregistrer en PDF…</source>
        <translation>Salva in PDF…</translation>
    </message>
    <message>
        <source>Enregistrer en CSV…</source>
        <translation>Salva in CSV…</translation>
    </message>
    <message>
        <source>Effacer le bilan…</source>
        <translation>Cancella il resoconto…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Tableaux CSV (*.csv)</source>
        <translation>Tabelle CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rien n&apos;est gardé sur cet ordinateur : ce bilan disparaît à la fermeture du programme.</source>
        <translation>Niente viene salvato su questo computer: questo resoconto scompare alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Enregistrer le bilan</source>
        <translation>Salva il resoconto</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas été enregistré : %1</source>
        <translation>Il resoconto non è stato salvato: %1</translation>
    </message>
    <message>
        <source>Effacer le bilan</source>
        <translation>Cancella il resoconto</translation>
    </message>
    <message>
        <source>Effacer toutes les divisions gardées, de tous les jours ? Elles ne pourront pas être retrouvées.</source>
        <translation>Cancellare tutte le divisioni salvate, di tutti i giorni? Non potranno essere recuperate.</translation>
    </message>
    <message>
        <source>Divisions des jours précédents, gardées aussi : %1 ; les fichiers enregistrés les comprennent.</source>
        <translation>Divisioni dei giorni precedenti, salvate anch&apos;esse: %1; i file salvati le comprendono.</translation>
    </message>
</context>
<context>
    <name>Fiche</name>
    <message>
        <source>page %1 sur %2</source>
        <extracomment>The page&apos;s number and the number of pages of the sheet.</extracomment>
        <translation>pagina %1 di %2</translation>
    </message>
    <message>
        <source>Prénom et nom :</source>
        <translation>Nome e cognome:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Niveau %1, avec un zéro au quotient</source>
        <translation>Livello %1, con uno zero nel quoziente</translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Divisions choisies par l&apos;enseignant</source>
        <translation>Divisioni scelte dall&apos;insegnante</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire «&#xa0;%1&#xa0;» : %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere «%1»: %2.</translation>
    </message>
    <message>
        <source>Divisions posées</source>
        <translation>Divisioni in colonna</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Soluzioni</translation>
    </message>
</context>
<context>
    <name>LecteurEnonce</name>
    <message>
        <source>Il manque le dividende.</source>
        <translation>Manca il dividendo.</translation>
    </message>
    <message>
        <source>Il manque le diviseur.</source>
        <translation>Manca il divisore.</translation>
    </message>
    <message>
        <source>Le dividende %1 a %2 chiffres, et le tableau n&apos;a que %3 colonnes : il va jusqu&apos;à %4.</source>
        <translation>Il dividendo %1 ha %2 cifre, e la griglia ha solo %3 colonne: arriva fino a %4.</translation>
    </message>
    <message>
        <source>Le diviseur %1 ne convient pas : il va de %2 à %3.</source>
        <translation>Il divisore %1 non va bene: va da %2 a %3.</translation>
    </message>
    <message>
        <source>Le dividende ne peut pas être 0 : il va de %1 à %2.</source>
        <translation>Il dividendo non può essere 0: va da %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 n&apos;a qu&apos;un chiffre : il en faut au moins 2, de %2 à %3.</source>
        <translation>Il dividendo %1 ha una sola cifra: ne servono almeno 2, da %2 a %3.</translation>
    </message>
    <message>
        <source>On ne peut pas diviser par 0 : le diviseur va de %1 à %2.</source>
        <translation>Non si può dividere per 0: il divisore va da %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 est plus petit que le diviseur %2 : il doit être au moins égal au diviseur.</source>
        <translation>Il dividendo %1 è più piccolo del divisore %2: deve essere almeno uguale al divisore.</translation>
    </message>
    <message>
        <source>Le quotient de %1 par %2 aurait %3 chiffres, et le tableau n&apos;a de place que pour %4 : avec le diviseur %2, le dividende va jusqu&apos;à %5.</source>
        <translation>Il quoziente di %1 diviso %2 avrebbe %3 cifre, e nella griglia c&apos;è posto solo per %4: con il divisore %2, il dividendo arriva fino a %5.</translation>
    </message>
    <message>
        <source>Le tableau peut poser un dividende de %1 à %2 et un diviseur de %3 à %4 ; le dividende doit être au moins égal au diviseur, et le quotient avoir au plus %5 chiffres.</source>
        <translation>La griglia accetta un dividendo da %1 a %2 e un divisore da %3 a %4; il dividendo deve essere almeno uguale al divisore, e il quoziente avere al massimo %5 cifre.</translation>
    </message>
    <message>
        <source>Le dividende écrit a %1 caractères, et le tableau n&apos;a que %2 colonnes : il va jusqu&apos;à %3.</source>
        <translation>Il dividendo scritto ha %1 caratteri, e la griglia ha solo %2 colonne: arriva fino a %3.</translation>
    </message>
    <message>
        <source>Le diviseur écrit a %1 caractères : il va de %2 à %3.</source>
        <translation>Il divisore scritto ha %1 caratteri: va da %2 a %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le dividende est un nombre entier positif.</source>
        <translation>«%1» è negativo: il dividendo è un numero intero positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le diviseur est un nombre entier positif.</source>
        <translation>«%1» è negativo: il divisore è un numero intero positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le dividende avec des chiffres seulement.</source>
        <translation>«%1» non è un numero intero: scriva il dividendo solo con le cifre.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le diviseur avec des chiffres seulement.</source>
        <translation>«%1» non è un numero intero: scriva il divisore solo con le cifre.</translation>
    </message>
    <message>
        <source>Il manque le diviseur : écrivez la division sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Manca il divisore: scriva la divisione nella forma dividendo/divisore, per esempio 4063/10.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une division : écrivez-la sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Questa non è una divisione: la scriva nella forma dividendo/divisore, per esempio 4063/10.</translation>
    </message>
</context>
<context>
    <name>LigneDeCommande</name>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Mostra la versione del programma.</translation>
    </message>
    <message>
        <source>dividende/diviseur</source>
        <translation>dividendo/divisore</translation>
    </message>
    <message>
        <source>Demande d&apos;abord, dans une petite fenêtre, la division à poser.</source>
        <translation>Chiede prima, in una piccola finestra, la divisione da assegnare.</translation>
    </message>
    <message>
        <source>KORALUME : entraînement à la division euclidienne posée, pour les enfants de 8 à 11 ans.</source>
        <translation>KORALUME: esercizi sulla divisione in colonna, per bambini dagli 8 agli 11 anni.</translation>
    </message>
    <message>
        <source>il manque la division après --division, par exemple --division 4063/10.</source>
        <translation>manca la divisione dopo --division, per esempio --division 4063/10.</translation>
    </message>
    <message>
        <source>--division %1 : %2</source>
        <extracomment>%1 is the division given on the command line, %2 what is wrong with it.</extracomment>
        <translation>--division %1: %2</translation>
    </message>
    <message>
        <source>Ouvre la fenêtre en plein écran, la division à la taille de l&apos;écran, comme F11.</source>
        <translation>Apre la finestra a schermo intero, con la divisione grande quanto lo schermo, come F11.</translation>
    </message>
    <message>
        <source>Pose cette division au lieu d&apos;en tirer une au hasard, écrite par exemple 4063/10, 4063:10 ou 4063÷10. Répétée, pose les divisions dans l&apos;ordre donné ; après la dernière, le tirage au hasard reprend. %1</source>
        <translation>Assegna questa divisione invece di estrarne una a caso, scritta per esempio 4063/10, 4063:10 o 4063÷10. Ripetuta, assegna le divisioni nell&apos;ordine dato; dopo l&apos;ultima, si torna all&apos;estrazione a caso. %1</translation>
    </message>
    <message>
        <source>%1 : %2
Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.
</source>
        <translation>%1: %2
Provi «%1 --help» per vedere le opzioni.
</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;ouvrir la fenêtre, aucun affichage graphique ne répond.
Lancez le programme depuis un bureau ; sans affichage, «&#xa0;%1 --help&#xa0;» et «&#xa0;%1 --version&#xa0;» fonctionnent.
</source>
        <translation>%1: impossibile aprire la finestra, nessuno schermo grafico risponde.
Avvii il programma da un desktop; senza schermo, «%1 --help» e «%1 --version» funzionano.
</translation>
    </message>
    <message>
        <source>option inconnue «&#xa0;%1&#xa0;».</source>
        <translation>opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>argument inattendu «&#xa0;%1&#xa0;» ; une division se donne avec --division, par exemple --division 4063/10.</source>
        <translation>argomento inatteso «%1»; una divisione si indica con --division, per esempio --division 4063/10.</translation>
    </message>
    <message>
        <source>il manque la valeur après «&#xa0;%1&#xa0;».</source>
        <translation>manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>l&apos;option «&#xa0;%1&#xa0;» ne prend pas de valeur.</source>
        <translation>l&apos;opzione «%1» non vuole un valore.</translation>
    </message>
    <message>
        <source>Écrit une fiche d&apos;exercices en PDF, avec son corrigé, au lieu d&apos;ouvrir la fenêtre : les divisions données par --division, ou tirées au niveau de --niveau.</source>
        <translation>Scrive una scheda di esercizi in PDF, con le soluzioni, invece di aprire la finestra: le divisioni date con --division, o estratte a caso al livello di --niveau.</translation>
    </message>
    <message>
        <source>fichier.pdf</source>
        <translation>file.pdf</translation>
    </message>
    <message>
        <source>Ouvre la petite fenêtre qui prépare une fiche d&apos;exercices en PDF, au lieu du tableau.</source>
        <translation>Apre la piccola finestra che prepara una scheda di esercizi in PDF, invece della lavagna.</translation>
    </message>
    <message>
        <source>Coche ce niveau, 1, 2 ou 3, et empêche d&apos;en choisir un autre ; avec --fiche, le niveau des divisions tirées.</source>
        <translation>Seleziona questo livello, 1, 2 o 3, e impedisce di sceglierne un altro; con --fiche, il livello delle divisioni estratte.</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>Avec --fiche, le nombre de divisions tirées, de 1 à %1 (%2 sans cette option).</source>
        <translation>Con --fiche, il numero di divisioni estratte, da 1 a %1 (%2 senza questa opzione).</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>Ne tire que des divisions dont le quotient a un zéro parmi ses chiffres.</source>
        <translation>Estrae solo divisioni il cui quoziente ha uno zero tra le sue cifre.</translation>
    </message>
    <message>
        <source>--niveau %1 : le niveau est 1, 2 ou 3.</source>
        <translation>--niveau %1: il livello è 1, 2 o 3.</translation>
    </message>
    <message>
        <source>--nombre ne sert qu&apos;avec --fiche.</source>
        <translation>--nombre serve solo con --fiche.</translation>
    </message>
    <message>
        <source>--fiche %1 : le nom du fichier doit finir par .pdf, par exemple divisions.pdf.</source>
        <translation>--fiche %1: il nome del file deve finire con .pdf, per esempio divisioni.pdf.</translation>
    </message>
    <message>
        <source>--fiche n&apos;ouvre pas de fenêtre : --poser, --preparer et --fullscreen ne vont pas avec elle.</source>
        <translation>--fiche non apre finestre: --poser, --preparer e --fullscreen non vanno con essa.</translation>
    </message>
    <message>
        <source>--fiche prend soit des --division, soit --niveau avec --nombre et --zero, pas les deux.</source>
        <translation>--fiche prende o delle --division, o --niveau con --nombre e --zero, non entrambi.</translation>
    </message>
    <message>
        <source>%1 divisions données : une fiche en tient de 1 à %2.</source>
        <translation>%1 divisioni date: una scheda ne contiene da 1 a %2.</translation>
    </message>
    <message>
        <source>--fiche demande les divisions, par --division, ou un niveau, par --niveau 1, 2 ou 3.</source>
        <translation>--fiche richiede le divisioni, con --division, o un livello, con --niveau 1, 2 o 3.</translation>
    </message>
    <message>
        <source>--nombre %1 : une fiche tient de 1 à %2 divisions.</source>
        <translation>--nombre %1: una scheda contiene da 1 a %2 divisioni.</translation>
    </message>
    <message>
        <source>--nombre %1 : le niveau %2 n&apos;a pas %1 divisions différentes avec un zéro au quotient.</source>
        <translation>--nombre %1: il livello %2 non ha %1 divisioni diverse con uno zero nel quoziente.</translation>
    </message>
    <message>
        <source>--nombre %1 : le niveau %2 n&apos;a pas %1 divisions différentes.</source>
        <translation>--nombre %1: il livello %2 non ha %1 divisioni diverse.</translation>
    </message>
    <message>
        <source>Écrit le bilan gardé (les divisions jouées, leurs erreurs et leurs aides) dans ce fichier, en PDF ou en CSV selon son extension, .pdf ou .csv, sans ouvrir de fenêtre.</source>
        <translation>Scrive il resoconto salvato (le divisioni fatte, i loro errori e i loro aiuti) in questo file, in PDF o in CSV secondo l&apos;estensione, .pdf o .csv, senza aprire finestre.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Ne garde rien sur le disque : le bilan ne vit que tant que la fenêtre est ouverte.</source>
        <translation>Non salva niente sul disco: il resoconto esiste solo finché la finestra è aperta.</translation>
    </message>
    <message>
        <source>--bilan %1 : le nom du fichier doit finir par .pdf ou par .csv.</source>
        <translation>--bilan %1: il nome del file deve finire con .pdf o con .csv.</translation>
    </message>
    <message>
        <source>--fiche et --bilan écrivent chacun un fichier : un seul des deux à la fois.</source>
        <translation>--fiche e --bilan scrivono ciascuna un file: una sola delle due alla volta.</translation>
    </message>
    <message>
        <source>Lit à voix haute chaque message de la chouette dès l&apos;ouverture, comme le bouton du haut-parleur ou Ctrl+L.</source>
        <translation>Legge ad alta voce ogni messaggio del gufo fin dall&apos;apertura, come il pulsante dell&apos;altoparlante o Ctrl+L.</translation>
    </message>
</context>
<context>
    <name>ParoleSpeechd</name>
    <message>
        <source>Pas de voix : installe le paquet qt6-speech-speechd-plugin.</source>
        <translation>Nessuna voce: installa il pacchetto qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond plus. Installe le paquet speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>Nessuna voce: speech-dispatcher non risponde più. Installa il pacchetto speech-dispatcher-espeak-ng, poi riapri il programma.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond pas. Installe les paquets speech-dispatcher et speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>Nessuna voce: speech-dispatcher non risponde. Installa i pacchetti speech-dispatcher e speech-dispatcher-espeak-ng, poi riapri il programma.</translation>
    </message>
    <message>
        <source>Pas de voix en français : installe le paquet speech-dispatcher-espeak-ng.</source>
        <extracomment>The language named is this translation&apos;s own.</extracomment>
        <translation>Nessuna voce in italiano: installa il pacchetto speech-dispatcher-espeak-ng.</translation>
    </message>
</context>
<context>
    <name>Partie</name>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>terminée</source>
        <translation>finita</translation>
    </message>
    <message>
        <source>laissée pour une nouvelle division</source>
        <translation>lasciata per una nuova divisione</translation>
    </message>
    <message>
        <source>laissée en fermant la fenêtre</source>
        <translation>lasciata chiudendo la finestra</translation>
    </message>
    <message>
        <source>donnée</source>
        <translation>data dall&apos;insegnante</translation>
    </message>
    <message>
        <source>tirée</source>
        <translation>a caso</translation>
    </message>
    <message>
        <source>laissée par «&#xa0;Quitter&#xa0;»</source>
        <translation>lasciata con «Esci»</translation>
    </message>
</context>
<context>
    <name>PlateauFenetre</name>
    <message>
        <source>écrit en rouge par l&apos;aide</source>
        <translation>scritto in rosso dall&apos;aiuto</translation>
    </message>
</context>
<context>
    <name>RapportPdf</name>
    <message>
        <source>Bilan de KORALUME</source>
        <translation>Resoconto di KORALUME</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1.</source>
        <translation>impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Prénom : ______________________</source>
        <translation>Nome: ______________________</translation>
    </message>
    <message>
        <source>Prénom : %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>En rouge et entouré de tirets : ce que l&apos;aide a écrit.</source>
        <translation>In rosso e circondato da trattini: ciò che ha scritto l&apos;aiuto.</translation>
    </message>
    <message>
        <source>%1, niveau %2, %3</source>
        <translation>%1, livello %2, %3</translation>
    </message>
    <message>
        <source>%1 à %2, %3 min %4 s ; %5</source>
        <translation>%1 alle %2, %3 min %4 s; %5</translation>
    </message>
    <message>
        <source>Erreurs : %1 ; aides : %2</source>
        <translation>Errori: %1; aiuti: %2</translation>
    </message>
</context>
<context>
    <name>ReponseFausse</name>
    <message>
        <source>rien</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>%1 dit assez grand pour %2, il ne l&apos;est pas</source>
        <translation>%1 detto abbastanza grande per %2, ma non lo è</translation>
    </message>
    <message>
        <source>%1 dit trop petit pour %2, il est assez grand</source>
        <translation>%1 detto troppo piccolo per %2, ma è abbastanza grande</translation>
    </message>
    <message>
        <source>dans %1, %2 fois : %3 au lieu de %4, trop grand</source>
        <extracomment>%1 the partial dividend, %2 the divisor, %3 the digit given, %4 the right one.</extracomment>
        <translation>in %1, %2 ci sta: %3 invece di %4, troppo grande</translation>
    </message>
    <message>
        <source>dans %1, %2 fois : %3 au lieu de %4, trop petit</source>
        <translation>in %1, %2 ci sta: %3 invece di %4, troppo piccolo</translation>
    </message>
    <message>
        <source>zéro oublié : %3 au lieu de 0, car %2 ne va pas dans %1</source>
        <translation>zero dimenticato: %3 invece di 0, perché %2 non ci sta in %1</translation>
    </message>
    <message>
        <source>%1 × %2 : %3 au lieu de %4</source>
        <extracomment>A times-table slip: &quot;7 × 8 : 54 au lieu de 56&quot;.</extracomment>
        <translation>%1 × %2: %3 invece di %4</translation>
    </message>
    <message>
        <source>%1 − %2 : %3 au lieu de %4</source>
        <extracomment>A subtraction slip: &quot;63 − 56 : 8 au lieu de 7&quot;.</extracomment>
        <translation>%1 − %2: %3 invece di %4</translation>
    </message>
    <message>
        <source>abaissé le %1, déjà utilisé, au lieu du %2</source>
        <translation>abbassato il %1, già usato, invece del %2</translation>
    </message>
    <message>
        <source>abaissé le %1 en sautant un chiffre, au lieu du %2</source>
        <translation>abbassato il %1 saltando una cifra, invece del %2</translation>
    </message>
    <message>
        <source>égalité, dividende : %1 au lieu de %2</source>
        <translation>uguaglianza, dividendo: %1 invece di %2</translation>
    </message>
    <message>
        <source>égalité, diviseur × quotient : %1 au lieu de %2</source>
        <translation>uguaglianza, divisore × quoziente: %1 invece di %2</translation>
    </message>
    <message>
        <source>égalité, reste : %1 au lieu de %2</source>
        <translation>uguaglianza, resto: %1 invece di %2</translation>
    </message>
    <message>
        <source>inégalité : %1 au lieu de %2</source>
        <translation>disuguaglianza: %1 invece di %2</translation>
    </message>
    <message>
        <source>un nombre dit assez grand alors qu&apos;il ne l&apos;est pas</source>
        <translation>un numero detto abbastanza grande quando non lo è</translation>
    </message>
    <message>
        <source>un nombre dit trop petit alors qu&apos;il est assez grand</source>
        <translation>un numero detto troppo piccolo quando è abbastanza grande</translation>
    </message>
    <message>
        <source>un chiffre du quotient trop grand</source>
        <translation>una cifra del quoziente troppo grande</translation>
    </message>
    <message>
        <source>un chiffre du quotient trop petit</source>
        <translation>una cifra del quoziente troppo piccola</translation>
    </message>
    <message>
        <source>le zéro oublié au quotient</source>
        <translation>lo zero dimenticato nel quoziente</translation>
    </message>
    <message>
        <source>une erreur de table de multiplication</source>
        <translation>un errore di tabellina</translation>
    </message>
    <message>
        <source>une erreur de soustraction</source>
        <translation>un errore di sottrazione</translation>
    </message>
    <message>
        <source>un chiffre abaissé déjà utilisé</source>
        <translation>una cifra abbassata già usata</translation>
    </message>
    <message>
        <source>un chiffre sauté en abaissant</source>
        <translation>una cifra saltata abbassando</translation>
    </message>
    <message>
        <source>le dividende de l&apos;égalité</source>
        <translation>il dividendo dell&apos;uguaglianza</translation>
    </message>
    <message>
        <source>le produit de l&apos;égalité</source>
        <translation>il prodotto dell&apos;uguaglianza</translation>
    </message>
    <message>
        <source>le reste de l&apos;égalité</source>
        <translation>il resto dell&apos;uguaglianza</translation>
    </message>
    <message>
        <source>le reste de l&apos;inégalité</source>
        <translation>il resto della disuguaglianza</translation>
    </message>
    <message>
        <source>le diviseur de l&apos;inégalité</source>
        <translation>il divisore della disuguaglianza</translation>
    </message>
    <message>
        <source>une réponse mal écrite</source>
        <translation>una risposta scritta male</translation>
    </message>
    <message>
        <source>premier dividende partiel</source>
        <translation>primo dividendo parziale</translation>
    </message>
    <message>
        <source>chiffre du quotient</source>
        <translation>cifra del quoziente</translation>
    </message>
    <message>
        <source>produit</source>
        <translation>prodotto</translation>
    </message>
    <message>
        <source>reste</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>chiffre abaissé</source>
        <translation>cifra abbassata</translation>
    </message>
    <message>
        <source>égalité</source>
        <translation>uguaglianza</translation>
    </message>
    <message>
        <source>inégalité</source>
        <translation>disuguaglianza</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» au lieu de %2</source>
        <translation>«%1» invece di %2</translation>
    </message>
    <message>
        <source>égalité, quotient : %1 au lieu de %2</source>
        <translation>uguaglianza, quoziente: %1 invece di %2</translation>
    </message>
    <message>
        <source>égalité, diviseur : %1 au lieu de %2</source>
        <translation>uguaglianza, divisore: %1 invece di %2</translation>
    </message>
    <message>
        <source>le quotient de l&apos;égalité</source>
        <translation>il quoziente dell&apos;uguaglianza</translation>
    </message>
    <message>
        <source>le diviseur de l&apos;égalité</source>
        <translation>il divisore dell&apos;uguaglianza</translation>
    </message>
</context>
<context>
    <name>Synthese</name>
    <message numerus="yes">
        <source>Souvent : %1, %n fois</source>
        <translation>
            <numerusform>Spesso: %1, %n volta</numerusform>
            <numerusform>Spesso: %1, %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>Divisions : %1 (terminées : %2) ; erreurs : %3 ; aides : %4</source>
        <translation>Divisioni: %1 (finite: %2); errori: %3; aiuti: %4</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A wrong answer after its kind of step: &quot;produit : 7 × 8 : 54 au lieu de 56&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>début</source>
        <translation>inizio</translation>
    </message>
    <message>
        <source>durée (secondes)</source>
        <translation>durata (secondi)</translation>
    </message>
    <message>
        <source>dividende</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>diviseur</source>
        <translation>divisore</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>origine</source>
        <translation>origine</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>erreurs, %1</source>
        <translation>errori, %1</translation>
    </message>
    <message>
        <source>aides, %1</source>
        <translation>aiuti, %1</translation>
    </message>
    <message>
        <source>erreurs en tout</source>
        <translation>errori in tutto</translation>
    </message>
    <message>
        <source>aides en tout</source>
        <translation>aiuti in tutto</translation>
    </message>
    <message>
        <source>réponses fausses</source>
        <translation>risposte sbagliate</translation>
    </message>
</context>
<context>
    <name>Tfm</name>
    <message>
        <source>%1, ligne %2, colonne %3</source>
        <extracomment>%1 names a cell of the board (the remainder, a product), %2 is its row and %3 its column.</extracomment>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>%1, ligne %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>%1, colonne %2</source>
        <translation>%1, colonna %2</translation>
    </message>
    <message>
        <source>bulle de la chouette</source>
        <translation>fumetto del gufo</translation>
    </message>
    <message>
        <source>produit</source>
        <extracomment>A row of the division where the product of the divisor and a quotient digit is written.</extracomment>
        <translation>prodotto</translation>
    </message>
    <message>
        <source>égalité</source>
        <translation>uguaglianza</translation>
    </message>
    <message>
        <source>signe moins</source>
        <translation>segno meno</translation>
    </message>
    <message>
        <source>moins</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>trait</source>
        <extracomment>The line drawn under a product, before its remainder is written.</extracomment>
        <translation>linea</translation>
    </message>
    <message>
        <source>inégalité</source>
        <translation>disuguaglianza</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>réponse à la question de la bulle</source>
        <translation>risposta alla domanda del fumetto</translation>
    </message>
    <message>
        <source>réponse</source>
        <translation>risposta</translation>
    </message>
    <message>
        <source>valider</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>Clique ici pour valider tes réponses</source>
        <translation>Clicca qui per verificare le tue risposte</translation>
    </message>
    <message>
        <source>dividende</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>reste</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>diviseur, dizaines</source>
        <translation>divisore, decine</translation>
    </message>
    <message>
        <source>diviseur, unités</source>
        <translation>divisore, unità</translation>
    </message>
    <message>
        <source>quotient, chiffre %1</source>
        <translation>quoziente, cifra %1</translation>
    </message>
    <message>
        <source>Nouvelle division</source>
        <translation>Nuova divisione</translation>
    </message>
    <message>
        <source>Choisis le niveau de difficulté...</source>
        <translation>Scegli il livello di difficoltà...</translation>
    </message>
    <message>
        <source>niveau 1</source>
        <translation>livello 1</translation>
    </message>
    <message>
        <source>dividende de 21 à 999 et diviseur de 2 à 9</source>
        <translation>dividendo da 21 a 999 e divisore da 2 a 9</translation>
    </message>
    <message>
        <source>niveau 2</source>
        <translation>livello 2</translation>
    </message>
    <message>
        <source>dividende de 100 à 9999 et diviseur de 10 à 15</source>
        <translation>dividendo da 100 a 9999 e divisore da 10 a 15</translation>
    </message>
    <message>
        <source>niveau 3</source>
        <translation>livello 3</translation>
    </message>
    <message>
        <source>dividende de 1000 à 99999 et diviseur de 17 à 99</source>
        <translation>dividendo da 1000 a 99999 e divisore da 17 a 99</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Clique sur ce bouton si tu es bloqué</source>
        <translation>Clicca su questo pulsante se non sai andare avanti</translation>
    </message>
    <message>
        <source>égalité, dividende</source>
        <translation>uguaglianza, dividendo</translation>
    </message>
    <message>
        <source>égalité, diviseur</source>
        <translation>uguaglianza, divisore</translation>
    </message>
    <message>
        <source>égalité, quotient</source>
        <translation>uguaglianza, quoziente</translation>
    </message>
    <message>
        <source>égalité, reste</source>
        <translation>uguaglianza, resto</translation>
    </message>
    <message>
        <source>inégalité, reste</source>
        <translation>disuguaglianza, resto</translation>
    </message>
    <message>
        <source>inégalité, diviseur</source>
        <translation>disuguaglianza, divisore</translation>
    </message>
    <message>
        <source>Ton enseignant a choisi le niveau %1 pour toi.</source>
        <translation>Il tuo insegnante ha scelto il livello %1 per te.</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Resoconto</translation>
    </message>
    <message>
        <source>À l&apos;aide !</source>
        <translation>Aiuto!</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voce del gufo</translation>
    </message>
</context>
<context>
    <name>Voix</name>
    <message>
        <source>fr</source>
        <comment>langue de la voix</comment>
        <extracomment>The language of this translation, as a speech synthesiser knows it: es, it, pt, pt-BR.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>La chouette lit ses messages à voix haute. Clique pour l&apos;arrêter (%1) ; %2 fait réécouter le message.</source>
        <extracomment>%1 and %2 are keys, Ctrl+L and Ctrl+R.</extracomment>
        <translation>Il gufo legge i suoi messaggi ad alta voce. Clicca per fermarlo (%1); %2 fa riascoltare il messaggio.</translation>
    </message>
    <message>
        <source>Clique pour que la chouette lise ses messages à voix haute (%1) ; %2 fait réécouter le message.</source>
        <translation>Clicca perché il gufo legga i suoi messaggi ad alta voce (%1); %2 fa riascoltare il messaggio.</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>%1 %</source>
        <extracomment>The window&apos;s zoom, shown for a moment as it changes: %1 is a whole number, 150 for one and a half times.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
</TS>
