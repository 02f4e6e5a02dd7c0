<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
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
        <translation>¡Hola! Para practicar las divisiones, elige un nivel de dificultad.</translation>
    </message>
    <message>
        <source>%1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)</source>
        <translation>¿Es %1 lo bastante grande para que quepa el divisor? (haz clic en sí o en no)</translation>
    </message>
    <message>
        <source>Dans %1, combien de fois peut-on mettre %2 ?</source>
        <translation>¿Cuántas veces cabe %2 en %1?</translation>
    </message>
    <message>
        <source>Combien font %1 fois %2 ?</source>
        <translation>¿Cuánto es %1 por %2?</translation>
    </message>
    <message>
        <source>Que reste-t-il si l&apos;on enlève %1 à %2 ?</source>
        <extracomment>%1 is the product taken away, %2 the partial dividend it is taken from.</extracomment>
        <translation>¿Cuánto queda si a %2 le quitas %1?</translation>
    </message>
    <message>
        <source>Clique sur le chiffre à abaisser.</source>
        <translation>Haz clic en la cifra que hay que bajar.</translation>
    </message>
    <message>
        <source>Complète l&apos;égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l&apos;inégalité.</source>
        <translation>Completa la igualdad con el dividendo, el divisor, el cociente y el resto, y después completa la desigualdad.</translation>
    </message>
    <message>
        <source>Non, essaye à nouveau. %1</source>
        <extracomment>%1 is the question asked again, a whole sentence of its own.</extracomment>
        <translation>No, inténtalo otra vez. %1</translation>
    </message>
    <message>
        <source>Le reste n&apos;est pas correct. Recommence.</source>
        <translation>El resto no es correcto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Le produit n&apos;est pas correct. Recommence.</source>
        <translation>El producto no es correcto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Le dividende n&apos;est pas correct. Recommence.</source>
        <translation>El dividendo no es correcto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>C&apos;est bien. Essaye une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Está bien. Prueba con una nueva división sin usar el botón de ayuda.</translation>
    </message>
    <message>
        <source>Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Aquí tienes la respuesta. Puedes probar con una nueva división sin usar el botón de ayuda.</translation>
    </message>
    <message>
        <source>Clique sur Nouvelle division pour lancer un nouvel exercice.</source>
        <extracomment>&quot;Nouvelle division&quot; is the button&apos;s caption, which must read the same.</extracomment>
        <translation>Haz clic en Nueva división para empezar un ejercicio nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Tu t&apos;es trompé %n fois</source>
        <translation>
            <numerusform>Te has equivocado %n vez</numerusform>
            <numerusform>Te has equivocado %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tu as demandé de l&apos;aide %n fois</source>
        <translation>
            <numerusform>Has pedido ayuda %n vez</numerusform>
            <numerusform>Has pedido ayuda %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo, tu peux essayer une nouvelle division.</source>
        <translation>¡Bravo! Puedes probar con una nueva división.</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus petit que %2. Clique sur «&#xa0;non&#xa0;».</source>
        <extracomment>&quot;non&quot; is the word the child clicks for no, beside the bubble.</extracomment>
        <translation>¡Error! %1 es menor que %2. Haz clic en «no».</translation>
    </message>
    <message>
        <source>Erreur ! %1 est égal à %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <extracomment>&quot;oui&quot; is the word the child clicks for yes, beside the bubble.</extracomment>
        <translation>¡Error! %1 es igual a %2. Haz clic en «sí».</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus grand que %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <translation>¡Error! %1 es mayor que %2. Haz clic en «sí».</translation>
    </message>
    <message>
        <source>L&apos;inégalité n&apos;est pas correcte.</source>
        <translation>La desigualdad no es correcta.</translation>
    </message>
    <message>
        <source>Le quotient n&apos;est pas correct. Recommence.</source>
        <translation>El cociente no es correcto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Le diviseur n&apos;est pas correct. Recommence.</source>
        <translation>El divisor no es correcto. Vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Carnet</name>
    <message>
        <source>Le bilan gardé était abîmé : il a été mis de côté sous le nom %1 et un nouveau bilan a commencé.</source>
        <translation>El informe guardado estaba dañado: se ha apartado con el nombre %1 y se ha empezado un informe nuevo.</translation>
    </message>
    <message>
        <source>Le bilan gardé dans %1 est abîmé et n&apos;a pas pu être mis de côté ; il sera remplacé.</source>
        <translation>El informe guardado en %1 está dañado y no se ha podido apartar; será sustituido.</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas pu être écrit dans %1 : %2</source>
        <translation>No se ha podido escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas pu être effacé de %1.</source>
        <translation>No se ha podido borrar el informe de %1.</translation>
    </message>
</context>
<context>
    <name>Commandes</name>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nouvelle division</source>
        <translation>Nueva división</translation>
    </message>
    <message>
        <source>À l&apos;aide !</source>
        <translation>¡Ayuda!</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Rapetisser</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Poser une division…</source>
        <translation>Poner una división…</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voz del búho</translation>
    </message>
    <message>
        <source>Réécouter le message</source>
        <translation>Volver a escuchar el mensaje</translation>
    </message>
</context>
<context>
    <name>Demarrage</name>
    <message>
        <source>%1 : le bilan n&apos;a pas été écrit : %2
</source>
        <translation>%1: no se ha escrito el informe: %2
</translation>
    </message>
</context>
<context>
    <name>DialogueFiche</name>
    <message>
        <source>KORALUME : préparer une fiche</source>
        <translation>KORALUME: preparar una ficha</translation>
    </message>
    <message>
        <source>Une fiche d&apos;exercices en PDF, à imprimer, avec son corrigé à la fin.</source>
        <translation>Una ficha de ejercicios en PDF, para imprimir, con las soluciones al final.</translation>
    </message>
    <message>
        <source>Divisions &amp;tirées au hasard</source>
        <translation>Divisiones &amp;al azar</translation>
    </message>
    <message>
        <source>niveau %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>&amp;Niveau :</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>N&amp;ombre de divisions :</source>
        <translation>Nú&amp;mero de divisiones:</translation>
    </message>
    <message>
        <source>Seulement des quotients avec un &amp;zéro</source>
        <translation>Solo cocientes con un &amp;cero</translation>
    </message>
    <message>
        <source>&amp;Mes divisions</source>
        <translation>M&amp;is divisiones</translation>
    </message>
    <message>
        <source>mes divisions, une par ligne</source>
        <translation>mis divisiones, una por línea</translation>
    </message>
    <message>
        <source>Une par ligne, par exemple 4063/10</source>
        <translation>Una por línea, por ejemplo 4063/10</translation>
    </message>
    <message>
        <source>&amp;Divisions, une par ligne :</source>
        <translation>&amp;Divisiones, una por línea:</translation>
    </message>
    <message>
        <source>&amp;Enregistrer en PDF…</source>
        <translation>&amp;Guardar en PDF…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ligne %1, «&#xa0;%2&#xa0;» : %3</source>
        <extracomment>%1 is the line&apos;s number, %2 the division written on it, %3 what is wrong with it.</extracomment>
        <translation>Línea %1, «%2»: %3</translation>
    </message>
    <message>
        <source>%1 divisions : une fiche en tient de 1 à %2.</source>
        <translation>%1 divisiones: en una ficha caben de 1 a %2.</translation>
    </message>
    <message>
        <source>Enregistrer la fiche</source>
        <translation>Guardar la ficha</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>divisions.pdf</source>
        <translation>divisiones.pdf</translation>
    </message>
    <message>
        <source>Fiche enregistrée : %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>Ficha guardada: %1</translation>
    </message>
    <message>
        <source>La fiche n&apos;est pas enregistrée : %1</source>
        <translation>La ficha no se ha guardado: %1</translation>
    </message>
</context>
<context>
    <name>DialoguePoser</name>
    <message>
        <source>KORALUME : poser une division</source>
        <translation>KORALUME: poner una división</translation>
    </message>
    <message>
        <source>dividende</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>diviseur</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>&amp;Dividende :</source>
        <translation>&amp;Dividendo:</translation>
    </message>
    <message>
        <source>D&amp;iviseur :</source>
        <translation>D&amp;ivisor:</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Écrivez la division que l&apos;enfant va poser.</source>
        <translation>Escriba la división que va a hacer el niño.</translation>
    </message>
</context>
<context>
    <name>ExportBilan</name>
    <message>
        <source>%1 est un dossier ; donnez un nom de fichier.</source>
        <translation>%1 es una carpeta; indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>le dossier de %1 n&apos;existe pas.</source>
        <translation>la carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 : %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 : le nom doit finir par .pdf ou par .csv.</source>
        <translation>%1: el nombre debe terminar en .pdf o en .csv.</translation>
    </message>
</context>
<context>
    <name>FenetreBilan</name>
    <message>
        <source>Bilan</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Les divisions d&apos;aujourd&apos;hui, %1</source>
        <translation>Las divisiones de hoy, %1</translation>
    </message>
    <message>
        <source>Les divisions d&apos;aujourd&apos;hui</source>
        <translation>Las divisiones de hoy</translation>
    </message>
    <message>
        <source>heure</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>division</source>
        <translation>división</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>final</translation>
    </message>
    <message>
        <source>erreurs</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>aides</source>
        <translation>ayudas</translation>
    </message>
    <message>
        <source>réponses fausses</source>
        <translation>respuestas equivocadas</translation>
    </message>
    <message>
        <source>Prénom, pour ce PDF seulement</source>
        <translation>Nombre, solo para este PDF</translation>
    </message>
    <message>
        <source>Prénom (pour ce PDF seulement, jamais gardé) :</source>
        <translation>Nombre (solo para este PDF, nunca se guarda):</translation>
    </message>
    <message>
        <source>Enregistrer en PDF…</source>
        <translation>Guardar en PDF…</translation>
    </message>
    <message>
        <source>Enregistrer en CSV…</source>
        <translation>Guardar en CSV…</translation>
    </message>
    <message>
        <source>Effacer le bilan…</source>
        <translation>Borrar el informe…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Tableaux CSV (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rien n&apos;est gardé sur cet ordinateur : ce bilan disparaît à la fermeture du programme.</source>
        <translation>No se guarda nada en este ordenador: este informe desaparece al cerrar el programa.</translation>
    </message>
    <message>
        <source>Enregistrer le bilan</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas été enregistré : %1</source>
        <translation>El informe no se ha guardado: %1</translation>
    </message>
    <message>
        <source>Effacer le bilan</source>
        <translation>Borrar el informe</translation>
    </message>
    <message>
        <source>Effacer toutes les divisions gardées, de tous les jours ? Elles ne pourront pas être retrouvées.</source>
        <translation>¿Borrar todas las divisiones guardadas, de todos los días? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Divisions des jours précédents, gardées aussi : %1 ; les fichiers enregistrés les comprennent.</source>
        <translation>Divisiones de días anteriores, también guardadas: %1; los archivos guardados las incluyen.</translation>
    </message>
</context>
<context>
    <name>Fiche</name>
    <message>
        <source>page %1 sur %2</source>
        <extracomment>The page&apos;s number and the number of pages of the sheet.</extracomment>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Prénom et nom :</source>
        <translation>Nombre y apellidos:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Niveau %1, avec un zéro au quotient</source>
        <translation>Nivel %1, con un cero en el cociente</translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Divisions choisies par l&apos;enseignant</source>
        <translation>Divisiones elegidas por el maestro</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire «&#xa0;%1&#xa0;» : %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>Divisions posées</source>
        <translation>Divisiones</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Soluciones</translation>
    </message>
</context>
<context>
    <name>LecteurEnonce</name>
    <message>
        <source>Il manque le dividende.</source>
        <translation>Falta el dividendo.</translation>
    </message>
    <message>
        <source>Il manque le diviseur.</source>
        <translation>Falta el divisor.</translation>
    </message>
    <message>
        <source>Le dividende %1 a %2 chiffres, et le tableau n&apos;a que %3 colonnes : il va jusqu&apos;à %4.</source>
        <translation>El dividendo %1 tiene %2 cifras, y el tablero solo tiene %3 columnas: llega hasta %4.</translation>
    </message>
    <message>
        <source>Le diviseur %1 ne convient pas : il va de %2 à %3.</source>
        <translation>El divisor %1 no sirve: va de %2 a %3.</translation>
    </message>
    <message>
        <source>Le dividende ne peut pas être 0 : il va de %1 à %2.</source>
        <translation>El dividendo no puede ser 0: va de %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 n&apos;a qu&apos;un chiffre : il en faut au moins 2, de %2 à %3.</source>
        <translation>El dividendo %1 solo tiene una cifra: necesita al menos 2, de %2 a %3.</translation>
    </message>
    <message>
        <source>On ne peut pas diviser par 0 : le diviseur va de %1 à %2.</source>
        <translation>No se puede dividir entre 0: el divisor va de %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 est plus petit que le diviseur %2 : il doit être au moins égal au diviseur.</source>
        <translation>El dividendo %1 es menor que el divisor %2: tiene que ser al menos igual al divisor.</translation>
    </message>
    <message>
        <source>Le quotient de %1 par %2 aurait %3 chiffres, et le tableau n&apos;a de place que pour %4 : avec le diviseur %2, le dividende va jusqu&apos;à %5.</source>
        <translation>El cociente de %1 entre %2 tendría %3 cifras, y en el tablero solo caben %4: con el divisor %2, el dividendo llega hasta %5.</translation>
    </message>
    <message>
        <source>Le tableau peut poser un dividende de %1 à %2 et un diviseur de %3 à %4 ; le dividende doit être au moins égal au diviseur, et le quotient avoir au plus %5 chiffres.</source>
        <translation>El tablero admite un dividendo de %1 a %2 y un divisor de %3 a %4; el dividendo tiene que ser al menos igual al divisor, y el cociente tener como mucho %5 cifras.</translation>
    </message>
    <message>
        <source>Le dividende écrit a %1 caractères, et le tableau n&apos;a que %2 colonnes : il va jusqu&apos;à %3.</source>
        <translation>El dividendo escrito tiene %1 caracteres, y el tablero solo tiene %2 columnas: llega hasta %3.</translation>
    </message>
    <message>
        <source>Le diviseur écrit a %1 caractères : il va de %2 à %3.</source>
        <translation>El divisor escrito tiene %1 caracteres: va de %2 a %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le dividende est un nombre entier positif.</source>
        <translation>«%1» es negativo: el dividendo es un número entero positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le diviseur est un nombre entier positif.</source>
        <translation>«%1» es negativo: el divisor es un número entero positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le dividende avec des chiffres seulement.</source>
        <translation>«%1» no es un número entero: escriba el dividendo solo con cifras.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le diviseur avec des chiffres seulement.</source>
        <translation>«%1» no es un número entero: escriba el divisor solo con cifras.</translation>
    </message>
    <message>
        <source>Il manque le diviseur : écrivez la division sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Falta el divisor: escriba la división en la forma dividendo/divisor, por ejemplo 4063/10.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une division : écrivez-la sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Esto no es una división: escríbala en la forma dividendo/divisor, por ejemplo 4063/10.</translation>
    </message>
</context>
<context>
    <name>LigneDeCommande</name>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Muestra la versión del programa.</translation>
    </message>
    <message>
        <source>dividende/diviseur</source>
        <translation>dividendo/divisor</translation>
    </message>
    <message>
        <source>Demande d&apos;abord, dans une petite fenêtre, la division à poser.</source>
        <translation>Pregunta primero, en una ventana pequeña, qué división poner.</translation>
    </message>
    <message>
        <source>KORALUME : entraînement à la division euclidienne posée, pour les enfants de 8 à 11 ans.</source>
        <translation>KORALUME: práctica de la división hecha a mano, para niños de 8 a 11 años.</translation>
    </message>
    <message>
        <source>il manque la division après --division, par exemple --division 4063/10.</source>
        <translation>falta la división después de --division, por ejemplo --division 4063/10.</translation>
    </message>
    <message>
        <source>--division %1 : %2</source>
        <extracomment>%1 is the division given on the command line, %2 what is wrong with it.</extracomment>
        <translation>--division %1: %2</translation>
    </message>
    <message>
        <source>Ouvre la fenêtre en plein écran, la division à la taille de l&apos;écran, comme F11.</source>
        <translation>Abre la ventana a pantalla completa, con la división del tamaño de la pantalla, como F11.</translation>
    </message>
    <message>
        <source>Pose cette division au lieu d&apos;en tirer une au hasard, écrite par exemple 4063/10, 4063:10 ou 4063÷10. Répétée, pose les divisions dans l&apos;ordre donné ; après la dernière, le tirage au hasard reprend. %1</source>
        <translation>Pone esta división en lugar de sacar una al azar, escrita por ejemplo 4063/10, 4063:10 o 4063÷10. Repetida, pone las divisiones en el orden dado; después de la última, vuelven las divisiones al azar. %1</translation>
    </message>
    <message>
        <source>%1 : %2
Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.
</source>
        <translation>%1: %2
Pruebe «%1 --help» para ver las opciones.
</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;ouvrir la fenêtre, aucun affichage graphique ne répond.
Lancez le programme depuis un bureau ; sans affichage, «&#xa0;%1 --help&#xa0;» et «&#xa0;%1 --version&#xa0;» fonctionnent.
</source>
        <translation>%1: no se puede abrir la ventana, ninguna pantalla gráfica responde.
Inicie el programa desde un escritorio; sin pantalla, «%1 --help» y «%1 --version» funcionan.
</translation>
    </message>
    <message>
        <source>option inconnue «&#xa0;%1&#xa0;».</source>
        <translation>opción desconocida «%1».</translation>
    </message>
    <message>
        <source>argument inattendu «&#xa0;%1&#xa0;» ; une division se donne avec --division, par exemple --division 4063/10.</source>
        <translation>argumento inesperado «%1»; una división se da con --division, por ejemplo --division 4063/10.</translation>
    </message>
    <message>
        <source>il manque la valeur après «&#xa0;%1&#xa0;».</source>
        <translation>falta el valor después de «%1».</translation>
    </message>
    <message>
        <source>l&apos;option «&#xa0;%1&#xa0;» ne prend pas de valeur.</source>
        <translation>la opción «%1» no lleva valor.</translation>
    </message>
    <message>
        <source>Écrit une fiche d&apos;exercices en PDF, avec son corrigé, au lieu d&apos;ouvrir la fenêtre : les divisions données par --division, ou tirées au niveau de --niveau.</source>
        <translation>Escribe una ficha de ejercicios en PDF, con sus soluciones, en lugar de abrir la ventana: las divisiones dadas con --division, o sacadas al azar del nivel de --niveau.</translation>
    </message>
    <message>
        <source>fichier.pdf</source>
        <translation>archivo.pdf</translation>
    </message>
    <message>
        <source>Ouvre la petite fenêtre qui prépare une fiche d&apos;exercices en PDF, au lieu du tableau.</source>
        <translation>Abre la ventana pequeña que prepara una ficha de ejercicios en PDF, en lugar del tablero.</translation>
    </message>
    <message>
        <source>Coche ce niveau, 1, 2 ou 3, et empêche d&apos;en choisir un autre ; avec --fiche, le niveau des divisions tirées.</source>
        <translation>Marca este nivel, 1, 2 o 3, e impide elegir otro; con --fiche, el nivel de las divisiones sacadas al azar.</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>Avec --fiche, le nombre de divisions tirées, de 1 à %1 (%2 sans cette option).</source>
        <translation>Con --fiche, el número de divisiones sacadas al azar, de 1 a %1 (%2 sin esta opción).</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Ne tire que des divisions dont le quotient a un zéro parmi ses chiffres.</source>
        <translation>Solo saca divisiones cuyo cociente tiene un cero entre sus cifras.</translation>
    </message>
    <message>
        <source>--niveau %1 : le niveau est 1, 2 ou 3.</source>
        <translation>--niveau %1: el nivel es 1, 2 o 3.</translation>
    </message>
    <message>
        <source>--nombre ne sert qu&apos;avec --fiche.</source>
        <translation>--nombre solo sirve con --fiche.</translation>
    </message>
    <message>
        <source>--fiche %1 : le nom du fichier doit finir par .pdf, par exemple divisions.pdf.</source>
        <translation>--fiche %1: el nombre del archivo tiene que terminar en .pdf, por ejemplo divisiones.pdf.</translation>
    </message>
    <message>
        <source>--fiche n&apos;ouvre pas de fenêtre : --poser, --preparer et --fullscreen ne vont pas avec elle.</source>
        <translation>--fiche no abre ninguna ventana: --poser, --preparer y --fullscreen no van con ella.</translation>
    </message>
    <message>
        <source>--fiche prend soit des --division, soit --niveau avec --nombre et --zero, pas les deux.</source>
        <translation>--fiche lleva o bien --division, o bien --niveau con --nombre y --zero, no las dos cosas.</translation>
    </message>
    <message>
        <source>%1 divisions données : une fiche en tient de 1 à %2.</source>
        <translation>%1 divisiones dadas: en una ficha caben de 1 a %2.</translation>
    </message>
    <message>
        <source>--fiche demande les divisions, par --division, ou un niveau, par --niveau 1, 2 ou 3.</source>
        <translation>--fiche necesita las divisiones, con --division, o un nivel, con --niveau 1, 2 o 3.</translation>
    </message>
    <message>
        <source>--nombre %1 : une fiche tient de 1 à %2 divisions.</source>
        <translation>--nombre %1: en una ficha caben de 1 a %2 divisiones.</translation>
    </message>
    <message>
        <source>--nombre %1 : le niveau %2 n&apos;a pas %1 divisions différentes avec un zéro au quotient.</source>
        <translation>--nombre %1: el nivel %2 no tiene %1 divisiones distintas con un cero en el cociente.</translation>
    </message>
    <message>
        <source>--nombre %1 : le niveau %2 n&apos;a pas %1 divisions différentes.</source>
        <translation>--nombre %1: el nivel %2 no tiene %1 divisiones distintas.</translation>
    </message>
    <message>
        <source>Écrit le bilan gardé (les divisions jouées, leurs erreurs et leurs aides) dans ce fichier, en PDF ou en CSV selon son extension, .pdf ou .csv, sans ouvrir de fenêtre.</source>
        <translation>Escribe el informe guardado (las divisiones hechas, sus errores y sus ayudas) en este archivo, en PDF o en CSV según su extensión, .pdf o .csv, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Ne garde rien sur le disque : le bilan ne vit que tant que la fenêtre est ouverte.</source>
        <translation>No guarda nada en el disco: el informe solo existe mientras la ventana está abierta.</translation>
    </message>
    <message>
        <source>--bilan %1 : le nom du fichier doit finir par .pdf ou par .csv.</source>
        <translation>--bilan %1: el nombre del archivo debe terminar en .pdf o en .csv.</translation>
    </message>
    <message>
        <source>--fiche et --bilan écrivent chacun un fichier : un seul des deux à la fois.</source>
        <translation>--fiche y --bilan escriben cada una un archivo: solo una de las dos a la vez.</translation>
    </message>
    <message>
        <source>Lit à voix haute chaque message de la chouette dès l&apos;ouverture, comme le bouton du haut-parleur ou Ctrl+L.</source>
        <translation>Lee en voz alta cada mensaje del búho desde el principio, como el botón del altavoz o Ctrl+L.</translation>
    </message>
</context>
<context>
    <name>ParoleSpeechd</name>
    <message>
        <source>Pas de voix : installe le paquet qt6-speech-speechd-plugin.</source>
        <translation>No hay voz: instala el paquete qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond plus. Installe le paquet speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>No hay voz: speech-dispatcher ya no responde. Instala el paquete speech-dispatcher-espeak-ng y vuelve a abrir el programa.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond pas. Installe les paquets speech-dispatcher et speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>No hay voz: speech-dispatcher no responde. Instala los paquetes speech-dispatcher y speech-dispatcher-espeak-ng y vuelve a abrir el programa.</translation>
    </message>
    <message>
        <source>Pas de voix en français : installe le paquet speech-dispatcher-espeak-ng.</source>
        <extracomment>The language named is this translation&apos;s own.</extracomment>
        <translation>No hay voz en español: instala el paquete speech-dispatcher-espeak-ng.</translation>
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
        <translation>terminada</translation>
    </message>
    <message>
        <source>laissée pour une nouvelle division</source>
        <translation>abandonada por una división nueva</translation>
    </message>
    <message>
        <source>laissée en fermant la fenêtre</source>
        <translation>abandonada al cerrar la ventana</translation>
    </message>
    <message>
        <source>donnée</source>
        <translation>dada por el maestro</translation>
    </message>
    <message>
        <source>tirée</source>
        <translation>al azar</translation>
    </message>
    <message>
        <source>laissée par «&#xa0;Quitter&#xa0;»</source>
        <translation>abandonada con «Salir»</translation>
    </message>
</context>
<context>
    <name>PlateauFenetre</name>
    <message>
        <source>écrit en rouge par l&apos;aide</source>
        <translation>escrito en rojo por la ayuda</translation>
    </message>
</context>
<context>
    <name>RapportPdf</name>
    <message>
        <source>Bilan de KORALUME</source>
        <translation>Informe de KORALUME</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1.</source>
        <translation>no se puede escribir %1.</translation>
    </message>
    <message>
        <source>Prénom : ______________________</source>
        <translation>Nombre: ______________________</translation>
    </message>
    <message>
        <source>Prénom : %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>En rouge et entouré de tirets : ce que l&apos;aide a écrit.</source>
        <translation>En rojo y rodeado de guiones: lo que escribió la ayuda.</translation>
    </message>
    <message>
        <source>%1, niveau %2, %3</source>
        <translation>%1, nivel %2, %3</translation>
    </message>
    <message>
        <source>%1 à %2, %3 min %4 s ; %5</source>
        <translation>%1 a las %2, %3 min %4 s; %5</translation>
    </message>
    <message>
        <source>Erreurs : %1 ; aides : %2</source>
        <translation>Errores: %1; ayudas: %2</translation>
    </message>
</context>
<context>
    <name>ReponseFausse</name>
    <message>
        <source>rien</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 dit assez grand pour %2, il ne l&apos;est pas</source>
        <translation>%1 dicho suficiente para %2, y no lo es</translation>
    </message>
    <message>
        <source>%1 dit trop petit pour %2, il est assez grand</source>
        <translation>%1 dicho demasiado pequeño para %2, y es suficiente</translation>
    </message>
    <message>
        <source>dans %1, %2 fois : %3 au lieu de %4, trop grand</source>
        <extracomment>%1 the partial dividend, %2 the divisor, %3 the digit given, %4 the right one.</extracomment>
        <translation>en %1, %2 cabe: %3 en vez de %4, demasiado grande</translation>
    </message>
    <message>
        <source>dans %1, %2 fois : %3 au lieu de %4, trop petit</source>
        <translation>en %1, %2 cabe: %3 en vez de %4, demasiado pequeño</translation>
    </message>
    <message>
        <source>zéro oublié : %3 au lieu de 0, car %2 ne va pas dans %1</source>
        <translation>cero olvidado: %3 en vez de 0, porque %2 no cabe en %1</translation>
    </message>
    <message>
        <source>%1 × %2 : %3 au lieu de %4</source>
        <extracomment>A times-table slip: &quot;7 × 8 : 54 au lieu de 56&quot;.</extracomment>
        <translation>%1 × %2: %3 en vez de %4</translation>
    </message>
    <message>
        <source>%1 − %2 : %3 au lieu de %4</source>
        <extracomment>A subtraction slip: &quot;63 − 56 : 8 au lieu de 7&quot;.</extracomment>
        <translation>%1 − %2: %3 en vez de %4</translation>
    </message>
    <message>
        <source>abaissé le %1, déjà utilisé, au lieu du %2</source>
        <translation>bajado el %1, ya usado, en vez del %2</translation>
    </message>
    <message>
        <source>abaissé le %1 en sautant un chiffre, au lieu du %2</source>
        <translation>bajado el %1 saltando una cifra, en vez del %2</translation>
    </message>
    <message>
        <source>égalité, dividende : %1 au lieu de %2</source>
        <translation>igualdad, dividendo: %1 en vez de %2</translation>
    </message>
    <message>
        <source>égalité, diviseur × quotient : %1 au lieu de %2</source>
        <translation>igualdad, divisor × cociente: %1 en vez de %2</translation>
    </message>
    <message>
        <source>égalité, reste : %1 au lieu de %2</source>
        <translation>igualdad, resto: %1 en vez de %2</translation>
    </message>
    <message>
        <source>inégalité : %1 au lieu de %2</source>
        <translation>desigualdad: %1 en vez de %2</translation>
    </message>
    <message>
        <source>un nombre dit assez grand alors qu&apos;il ne l&apos;est pas</source>
        <translation>un número dicho suficiente cuando no lo es</translation>
    </message>
    <message>
        <source>un nombre dit trop petit alors qu&apos;il est assez grand</source>
        <translation>un número dicho demasiado pequeño cuando es suficiente</translation>
    </message>
    <message>
        <source>un chiffre du quotient trop grand</source>
        <translation>una cifra del cociente demasiado grande</translation>
    </message>
    <message>
        <source>un chiffre du quotient trop petit</source>
        <translation>una cifra del cociente demasiado pequeña</translation>
    </message>
    <message>
        <source>le zéro oublié au quotient</source>
        <translation>el cero olvidado en el cociente</translation>
    </message>
    <message>
        <source>une erreur de table de multiplication</source>
        <translation>un error de tabla de multiplicar</translation>
    </message>
    <message>
        <source>une erreur de soustraction</source>
        <translation>un error de resta</translation>
    </message>
    <message>
        <source>un chiffre abaissé déjà utilisé</source>
        <translation>una cifra bajada ya usada</translation>
    </message>
    <message>
        <source>un chiffre sauté en abaissant</source>
        <translation>una cifra saltada al bajar</translation>
    </message>
    <message>
        <source>le dividende de l&apos;égalité</source>
        <translation>el dividendo de la igualdad</translation>
    </message>
    <message>
        <source>le produit de l&apos;égalité</source>
        <translation>el producto de la igualdad</translation>
    </message>
    <message>
        <source>le reste de l&apos;égalité</source>
        <translation>el resto de la igualdad</translation>
    </message>
    <message>
        <source>le reste de l&apos;inégalité</source>
        <translation>el resto de la desigualdad</translation>
    </message>
    <message>
        <source>le diviseur de l&apos;inégalité</source>
        <translation>el divisor de la desigualdad</translation>
    </message>
    <message>
        <source>une réponse mal écrite</source>
        <translation>una respuesta mal escrita</translation>
    </message>
    <message>
        <source>premier dividende partiel</source>
        <translation>primer dividendo parcial</translation>
    </message>
    <message>
        <source>chiffre du quotient</source>
        <translation>cifra del cociente</translation>
    </message>
    <message>
        <source>produit</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>reste</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>chiffre abaissé</source>
        <translation>cifra bajada</translation>
    </message>
    <message>
        <source>égalité</source>
        <translation>igualdad</translation>
    </message>
    <message>
        <source>inégalité</source>
        <translation>desigualdad</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» au lieu de %2</source>
        <translation>«%1» en vez de %2</translation>
    </message>
    <message>
        <source>égalité, quotient : %1 au lieu de %2</source>
        <translation>igualdad, cociente: %1 en vez de %2</translation>
    </message>
    <message>
        <source>égalité, diviseur : %1 au lieu de %2</source>
        <translation>igualdad, divisor: %1 en vez de %2</translation>
    </message>
    <message>
        <source>le quotient de l&apos;égalité</source>
        <translation>el cociente de la igualdad</translation>
    </message>
    <message>
        <source>le diviseur de l&apos;égalité</source>
        <translation>el divisor de la igualdad</translation>
    </message>
</context>
<context>
    <name>Synthese</name>
    <message numerus="yes">
        <source>Souvent : %1, %n fois</source>
        <translation>
            <numerusform>A menudo: %1, %n vez</numerusform>
            <numerusform>A menudo: %1, %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Divisions : %1 (terminées : %2) ; erreurs : %3 ; aides : %4</source>
        <translation>Divisiones: %1 (terminadas: %2); errores: %3; ayudas: %4</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A wrong answer after its kind of step: &quot;produit : 7 × 8 : 54 au lieu de 56&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>début</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>durée (secondes)</source>
        <translation>duración (segundos)</translation>
    </message>
    <message>
        <source>dividende</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>diviseur</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>origine</source>
        <translation>origen</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>final</translation>
    </message>
    <message>
        <source>erreurs, %1</source>
        <translation>errores, %1</translation>
    </message>
    <message>
        <source>aides, %1</source>
        <translation>ayudas, %1</translation>
    </message>
    <message>
        <source>erreurs en tout</source>
        <translation>errores en total</translation>
    </message>
    <message>
        <source>aides en tout</source>
        <translation>ayudas en total</translation>
    </message>
    <message>
        <source>réponses fausses</source>
        <translation>respuestas equivocadas</translation>
    </message>
</context>
<context>
    <name>Tfm</name>
    <message>
        <source>%1, ligne %2, colonne %3</source>
        <extracomment>%1 names a cell of the board (the remainder, a product), %2 is its row and %3 its column.</extracomment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, ligne %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>%1, colonne %2</source>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>bulle de la chouette</source>
        <translation>bocadillo del búho</translation>
    </message>
    <message>
        <source>produit</source>
        <extracomment>A row of the division where the product of the divisor and a quotient digit is written.</extracomment>
        <translation>producto</translation>
    </message>
    <message>
        <source>égalité</source>
        <translation>igualdad</translation>
    </message>
    <message>
        <source>signe moins</source>
        <translation>signo menos</translation>
    </message>
    <message>
        <source>moins</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>trait</source>
        <extracomment>The line drawn under a product, before its remainder is written.</extracomment>
        <translation>raya</translation>
    </message>
    <message>
        <source>inégalité</source>
        <translation>desigualdad</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>réponse à la question de la bulle</source>
        <translation>respuesta a la pregunta del bocadillo</translation>
    </message>
    <message>
        <source>réponse</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>valider</source>
        <translation>validar</translation>
    </message>
    <message>
        <source>Clique ici pour valider tes réponses</source>
        <translation>Haz clic aquí para validar tus respuestas</translation>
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
        <translation>divisor, decenas</translation>
    </message>
    <message>
        <source>diviseur, unités</source>
        <translation>divisor, unidades</translation>
    </message>
    <message>
        <source>quotient, chiffre %1</source>
        <translation>cociente, cifra %1</translation>
    </message>
    <message>
        <source>Nouvelle division</source>
        <translation>Nueva división</translation>
    </message>
    <message>
        <source>Choisis le niveau de difficulté...</source>
        <translation>Elige el nivel de dificultad...</translation>
    </message>
    <message>
        <source>niveau 1</source>
        <translation>nivel 1</translation>
    </message>
    <message>
        <source>dividende de 21 à 999 et diviseur de 2 à 9</source>
        <translation>dividendo de 21 a 999 y divisor de 2 a 9</translation>
    </message>
    <message>
        <source>niveau 2</source>
        <translation>nivel 2</translation>
    </message>
    <message>
        <source>dividende de 100 à 9999 et diviseur de 10 à 15</source>
        <translation>dividendo de 100 a 9999 y divisor de 10 a 15</translation>
    </message>
    <message>
        <source>niveau 3</source>
        <translation>nivel 3</translation>
    </message>
    <message>
        <source>dividende de 1000 à 99999 et diviseur de 17 à 99</source>
        <translation>dividendo de 1000 a 99999 y divisor de 17 a 99</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clique sur ce bouton si tu es bloqué</source>
        <translation>Haz clic en este botón si no sabes seguir</translation>
    </message>
    <message>
        <source>égalité, dividende</source>
        <translation>igualdad, dividendo</translation>
    </message>
    <message>
        <source>égalité, diviseur</source>
        <translation>igualdad, divisor</translation>
    </message>
    <message>
        <source>égalité, quotient</source>
        <translation>igualdad, cociente</translation>
    </message>
    <message>
        <source>égalité, reste</source>
        <translation>igualdad, resto</translation>
    </message>
    <message>
        <source>inégalité, reste</source>
        <translation>desigualdad, resto</translation>
    </message>
    <message>
        <source>inégalité, diviseur</source>
        <translation>desigualdad, divisor</translation>
    </message>
    <message>
        <source>Ton enseignant a choisi le niveau %1 pour toi.</source>
        <translation>Tu maestro ha elegido el nivel %1 para ti.</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>À l&apos;aide !</source>
        <translation>¡Ayuda!</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voz del búho</translation>
    </message>
</context>
<context>
    <name>Voix</name>
    <message>
        <source>fr</source>
        <comment>langue de la voix</comment>
        <extracomment>The language of this translation, as a speech synthesiser knows it: es, it, pt, pt-BR.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>La chouette lit ses messages à voix haute. Clique pour l&apos;arrêter (%1) ; %2 fait réécouter le message.</source>
        <extracomment>%1 and %2 are keys, Ctrl+L and Ctrl+R.</extracomment>
        <translation>El búho lee sus mensajes en voz alta. Haz clic para pararlo (%1); %2 vuelve a leer el mensaje.</translation>
    </message>
    <message>
        <source>Clique pour que la chouette lise ses messages à voix haute (%1) ; %2 fait réécouter le message.</source>
        <translation>Haz clic para que el búho lea sus mensajes en voz alta (%1); %2 vuelve a leer el mensaje.</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>%1 %</source>
        <extracomment>The window&apos;s zoom, shown for a moment as it changes: %1 is a whole number, 150 for one and a half times.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
