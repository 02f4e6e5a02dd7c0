<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="fr">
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
        <translation>Olá! Para treinares as divisões, escolhe um nível de dificuldade.</translation>
    </message>
    <message>
        <source>%1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)</source>
        <translation>%1 é suficientemente grande para conter o divisor? (clica em sim ou em não)</translation>
    </message>
    <message>
        <source>Dans %1, combien de fois peut-on mettre %2 ?</source>
        <translation>Em %1, quantas vezes cabe o %2?</translation>
    </message>
    <message>
        <source>Combien font %1 fois %2 ?</source>
        <translation>Quanto é %1 vezes %2?</translation>
    </message>
    <message>
        <source>Que reste-t-il si l&apos;on enlève %1 à %2 ?</source>
        <extracomment>%1 is the product taken away, %2 the partial dividend it is taken from.</extracomment>
        <translation>Quanto sobra se tirares %1 a %2?</translation>
    </message>
    <message>
        <source>Clique sur le chiffre à abaisser.</source>
        <translation>Clica no algarismo que vais baixar.</translation>
    </message>
    <message>
        <source>Complète l&apos;égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l&apos;inégalité.</source>
        <translation>Completa a igualdade com o dividendo, o divisor, o quociente e o resto, e depois completa a desigualdade.</translation>
    </message>
    <message>
        <source>Non, essaye à nouveau. %1</source>
        <extracomment>%1 is the question asked again, a whole sentence of its own.</extracomment>
        <translation>Não, tenta outra vez. %1</translation>
    </message>
    <message>
        <source>Le reste n&apos;est pas correct. Recommence.</source>
        <translation>O resto não está correto. Recomeça.</translation>
    </message>
    <message>
        <source>Le produit n&apos;est pas correct. Recommence.</source>
        <translation>O produto não está correto. Recomeça.</translation>
    </message>
    <message>
        <source>Le dividende n&apos;est pas correct. Recommence.</source>
        <translation>O dividendo não está correto. Recomeça.</translation>
    </message>
    <message>
        <source>C&apos;est bien. Essaye une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Está bem. Tenta uma nova divisão sem usar o botão de ajuda.</translation>
    </message>
    <message>
        <source>Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Aqui está a resposta. Podes tentar uma nova divisão sem usar o botão de ajuda.</translation>
    </message>
    <message>
        <source>Clique sur Nouvelle division pour lancer un nouvel exercice.</source>
        <extracomment>&quot;Nouvelle division&quot; is the button&apos;s caption, which must read the same.</extracomment>
        <translation>Clica em Nova divisão para começar um novo exercício.</translation>
    </message>
    <message numerus="yes">
        <source>Tu t&apos;es trompé %n fois</source>
        <translation>
            <numerusform>Enganaste-te %n vez</numerusform>
            <numerusform>Enganaste-te %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tu as demandé de l&apos;aide %n fois</source>
        <translation>
            <numerusform>Pediste ajuda %n vez</numerusform>
            <numerusform>Pediste ajuda %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo, tu peux essayer une nouvelle division.</source>
        <translation>Muito bem! Podes tentar uma nova divisão.</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus petit que %2. Clique sur «&#xa0;non&#xa0;».</source>
        <extracomment>&quot;non&quot; is the word the child clicks for no, beside the bubble.</extracomment>
        <translation>Erro! %1 é menor do que %2. Clica em «não».</translation>
    </message>
    <message>
        <source>Erreur ! %1 est égal à %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <extracomment>&quot;oui&quot; is the word the child clicks for yes, beside the bubble.</extracomment>
        <translation>Erro! %1 é igual a %2. Clica em «sim».</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus grand que %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <translation>Erro! %1 é maior do que %2. Clica em «sim».</translation>
    </message>
    <message>
        <source>L&apos;inégalité n&apos;est pas correcte.</source>
        <translation>A desigualdade não está correta.</translation>
    </message>
    <message>
        <source>Le quotient n&apos;est pas correct. Recommence.</source>
        <translation>O quociente não está correto. Recomeça.</translation>
    </message>
    <message>
        <source>Le diviseur n&apos;est pas correct. Recommence.</source>
        <translation>O divisor não está correto. Recomeça.</translation>
    </message>
</context>
<context>
    <name>Carnet</name>
    <message>
        <source>Le bilan gardé était abîmé : il a été mis de côté sous le nom %1 et un nouveau bilan a commencé.</source>
        <translation>O relatório guardado estava danificado: foi posto de parte com o nome %1 e começou um relatório novo.</translation>
    </message>
    <message>
        <source>Le bilan gardé dans %1 est abîmé et n&apos;a pas pu être mis de côté ; il sera remplacé.</source>
        <translation>O relatório guardado em %1 está danificado e não foi possível pô-lo de parte; será substituído.</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas pu être écrit dans %1 : %2</source>
        <translation>Não foi possível escrever o relatório em %1: %2</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas pu être effacé de %1.</source>
        <translation>Não foi possível apagar o relatório de %1.</translation>
    </message>
</context>
<context>
    <name>Commandes</name>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Nouvelle division</source>
        <translation>Nova divisão</translation>
    </message>
    <message>
        <source>À l&apos;aide !</source>
        <translation>Ajuda!</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Rapetisser</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Poser une division…</source>
        <translation>Propor uma divisão…</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voz da coruja</translation>
    </message>
    <message>
        <source>Réécouter le message</source>
        <translation>Voltar a ouvir a mensagem</translation>
    </message>
</context>
<context>
    <name>Demarrage</name>
    <message>
        <source>%1 : le bilan n&apos;a pas été écrit : %2
</source>
        <translation>%1: o relatório não foi escrito: %2
</translation>
    </message>
</context>
<context>
    <name>DialogueFiche</name>
    <message>
        <source>KORALUME : préparer une fiche</source>
        <translation>KORALUME: preparar uma ficha</translation>
    </message>
    <message>
        <source>Une fiche d&apos;exercices en PDF, à imprimer, avec son corrigé à la fin.</source>
        <translation>Uma ficha de exercícios em PDF, para imprimir, com as correções no fim.</translation>
    </message>
    <message>
        <source>Divisions &amp;tirées au hasard</source>
        <translation>Divisões &amp;tiradas ao acaso</translation>
    </message>
    <message>
        <source>niveau %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <source>&amp;Niveau :</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>N&amp;ombre de divisions :</source>
        <translation>Nú&amp;mero de divisões:</translation>
    </message>
    <message>
        <source>Seulement des quotients avec un &amp;zéro</source>
        <translation>Só quocientes com um &amp;zero</translation>
    </message>
    <message>
        <source>&amp;Mes divisions</source>
        <translation>As minhas d&amp;ivisões</translation>
    </message>
    <message>
        <source>mes divisions, une par ligne</source>
        <translation>as minhas divisões, uma por linha</translation>
    </message>
    <message>
        <source>Une par ligne, par exemple 4063/10</source>
        <translation>Uma por linha, por exemplo 4063/10</translation>
    </message>
    <message>
        <source>&amp;Divisions, une par ligne :</source>
        <translation>&amp;Divisões, uma por linha:</translation>
    </message>
    <message>
        <source>&amp;Enregistrer en PDF…</source>
        <translation>&amp;Guardar em PDF…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ligne %1, «&#xa0;%2&#xa0;» : %3</source>
        <extracomment>%1 is the line&apos;s number, %2 the division written on it, %3 what is wrong with it.</extracomment>
        <translation>Linha %1, «%2»: %3</translation>
    </message>
    <message>
        <source>%1 divisions : une fiche en tient de 1 à %2.</source>
        <translation>%1 divisões: uma ficha leva de 1 a %2.</translation>
    </message>
    <message>
        <source>Enregistrer la fiche</source>
        <translation>Guardar a ficha</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>divisions.pdf</source>
        <translation>divisoes.pdf</translation>
    </message>
    <message>
        <source>Fiche enregistrée : %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>Ficha guardada: %1</translation>
    </message>
    <message>
        <source>La fiche n&apos;est pas enregistrée : %1</source>
        <translation>A ficha não foi guardada: %1</translation>
    </message>
</context>
<context>
    <name>DialoguePoser</name>
    <message>
        <source>KORALUME : poser une division</source>
        <translation>KORALUME: propor uma divisão</translation>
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
        <translation>Começar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Écrivez la division que l&apos;enfant va poser.</source>
        <translation>Escreva a divisão que a criança vai fazer.</translation>
    </message>
</context>
<context>
    <name>ExportBilan</name>
    <message>
        <source>%1 est un dossier ; donnez un nom de fichier.</source>
        <translation>%1 é uma pasta; indique um nome de ficheiro.</translation>
    </message>
    <message>
        <source>le dossier de %1 n&apos;existe pas.</source>
        <translation>a pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 : %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>%1 : le nom doit finir par .pdf ou par .csv.</source>
        <translation>%1: o nome deve terminar em .pdf ou em .csv.</translation>
    </message>
</context>
<context>
    <name>FenetreBilan</name>
    <message>
        <source>Bilan</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Les divisions d&apos;aujourd&apos;hui, %1</source>
        <translation>As divisões de hoje, %1</translation>
    </message>
    <message>
        <source>Les divisions d&apos;aujourd&apos;hui</source>
        <translation>As divisões de hoje</translation>
    </message>
    <message>
        <source>heure</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisão</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>erreurs</source>
        <translation>erros</translation>
    </message>
    <message>
        <source>aides</source>
        <translation>ajudas</translation>
    </message>
    <message>
        <source>réponses fausses</source>
        <translation>respostas erradas</translation>
    </message>
    <message>
        <source>Prénom, pour ce PDF seulement</source>
        <translation>Nome próprio, só para este PDF</translation>
    </message>
    <message>
        <source>Prénom (pour ce PDF seulement, jamais gardé) :</source>
        <translation>Nome próprio (só para este PDF, nunca guardado):</translation>
    </message>
    <message>
        <source>Enregistrer en PDF…</source>
        <translation>Guardar em PDF…</translation>
    </message>
    <message>
        <source>Enregistrer en CSV…</source>
        <translation>Guardar em CSV…</translation>
    </message>
    <message>
        <source>Effacer le bilan…</source>
        <translation>Apagar o relatório…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Tableaux CSV (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rien n&apos;est gardé sur cet ordinateur : ce bilan disparaît à la fermeture du programme.</source>
        <translation>Nada é guardado neste computador: este relatório desaparece quando o programa fecha.</translation>
    </message>
    <message>
        <source>Enregistrer le bilan</source>
        <translation>Guardar o relatório</translation>
    </message>
    <message>
        <source>Le bilan n&apos;a pas été enregistré : %1</source>
        <translation>O relatório não foi guardado: %1</translation>
    </message>
    <message>
        <source>Effacer le bilan</source>
        <translation>Apagar o relatório</translation>
    </message>
    <message>
        <source>Effacer toutes les divisions gardées, de tous les jours ? Elles ne pourront pas être retrouvées.</source>
        <translation>Apagar todas as divisões guardadas, de todos os dias? Não poderão ser recuperadas.</translation>
    </message>
    <message>
        <source>Divisions des jours précédents, gardées aussi : %1 ; les fichiers enregistrés les comprennent.</source>
        <translation>Divisões de dias anteriores, também guardadas: %1; os ficheiros guardados incluem-nas.</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Niveau %1, avec un zéro au quotient</source>
        <translation>Nível %1, com um zero no quociente</translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Divisions choisies par l&apos;enseignant</source>
        <translation>Divisões escolhidas pelo professor</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire «&#xa0;%1&#xa0;» : %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível escrever «%1»: %2.</translation>
    </message>
    <message>
        <source>Divisions posées</source>
        <translation>Divisões</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Correção</translation>
    </message>
</context>
<context>
    <name>LecteurEnonce</name>
    <message>
        <source>Il manque le dividende.</source>
        <translation>Falta o dividendo.</translation>
    </message>
    <message>
        <source>Il manque le diviseur.</source>
        <translation>Falta o divisor.</translation>
    </message>
    <message>
        <source>Le dividende %1 a %2 chiffres, et le tableau n&apos;a que %3 colonnes : il va jusqu&apos;à %4.</source>
        <translation>O dividendo %1 tem %2 algarismos, e o quadro só tem %3 colunas: vai até %4.</translation>
    </message>
    <message>
        <source>Le diviseur %1 ne convient pas : il va de %2 à %3.</source>
        <translation>O divisor %1 não serve: vai de %2 a %3.</translation>
    </message>
    <message>
        <source>Le dividende ne peut pas être 0 : il va de %1 à %2.</source>
        <translation>O dividendo não pode ser 0: vai de %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 n&apos;a qu&apos;un chiffre : il en faut au moins 2, de %2 à %3.</source>
        <translation>O dividendo %1 só tem um algarismo: precisa de pelo menos 2, de %2 a %3.</translation>
    </message>
    <message>
        <source>On ne peut pas diviser par 0 : le diviseur va de %1 à %2.</source>
        <translation>Não se pode dividir por 0: o divisor vai de %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 est plus petit que le diviseur %2 : il doit être au moins égal au diviseur.</source>
        <translation>O dividendo %1 é menor do que o divisor %2: tem de ser pelo menos igual ao divisor.</translation>
    </message>
    <message>
        <source>Le quotient de %1 par %2 aurait %3 chiffres, et le tableau n&apos;a de place que pour %4 : avec le diviseur %2, le dividende va jusqu&apos;à %5.</source>
        <translation>O quociente de %1 por %2 teria %3 algarismos, e o quadro só tem lugar para %4: com o divisor %2, o dividendo vai até %5.</translation>
    </message>
    <message>
        <source>Le tableau peut poser un dividende de %1 à %2 et un diviseur de %3 à %4 ; le dividende doit être au moins égal au diviseur, et le quotient avoir au plus %5 chiffres.</source>
        <translation>O quadro aceita um dividendo de %1 a %2 e um divisor de %3 a %4; o dividendo tem de ser pelo menos igual ao divisor, e o quociente ter no máximo %5 algarismos.</translation>
    </message>
    <message>
        <source>Le dividende écrit a %1 caractères, et le tableau n&apos;a que %2 colonnes : il va jusqu&apos;à %3.</source>
        <translation>O dividendo escrito tem %1 carateres, e o quadro só tem %2 colunas: vai até %3.</translation>
    </message>
    <message>
        <source>Le diviseur écrit a %1 caractères : il va de %2 à %3.</source>
        <translation>O divisor escrito tem %1 carateres: vai de %2 a %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le dividende est un nombre entier positif.</source>
        <translation>«%1» é negativo: o dividendo é um número inteiro positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le diviseur est un nombre entier positif.</source>
        <translation>«%1» é negativo: o divisor é um número inteiro positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le dividende avec des chiffres seulement.</source>
        <translation>«%1» não é um número inteiro: escreva o dividendo só com algarismos.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le diviseur avec des chiffres seulement.</source>
        <translation>«%1» não é um número inteiro: escreva o divisor só com algarismos.</translation>
    </message>
    <message>
        <source>Il manque le diviseur : écrivez la division sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Falta o divisor: escreva a divisão na forma dividendo/divisor, por exemplo 4063/10.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une division : écrivez-la sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Isto não é uma divisão: escreva-a na forma dividendo/divisor, por exemplo 4063/10.</translation>
    </message>
</context>
<context>
    <name>LigneDeCommande</name>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Mostra a versão do programa.</translation>
    </message>
    <message>
        <source>dividende/diviseur</source>
        <translation>dividendo/divisor</translation>
    </message>
    <message>
        <source>Demande d&apos;abord, dans une petite fenêtre, la division à poser.</source>
        <translation>Pergunta primeiro, numa pequena janela, a divisão a propor.</translation>
    </message>
    <message>
        <source>KORALUME : entraînement à la division euclidienne posée, pour les enfants de 8 à 11 ans.</source>
        <translation>KORALUME: treino da divisão feita à mão, para crianças dos 8 aos 11 anos.</translation>
    </message>
    <message>
        <source>il manque la division après --division, par exemple --division 4063/10.</source>
        <translation>falta a divisão depois de --division, por exemplo --division 4063/10.</translation>
    </message>
    <message>
        <source>--division %1 : %2</source>
        <extracomment>%1 is the division given on the command line, %2 what is wrong with it.</extracomment>
        <translation>--division %1: %2</translation>
    </message>
    <message>
        <source>Ouvre la fenêtre en plein écran, la division à la taille de l&apos;écran, comme F11.</source>
        <translation>Abre a janela em ecrã inteiro, com a divisão do tamanho do ecrã, como F11.</translation>
    </message>
    <message>
        <source>Pose cette division au lieu d&apos;en tirer une au hasard, écrite par exemple 4063/10, 4063:10 ou 4063÷10. Répétée, pose les divisions dans l&apos;ordre donné ; après la dernière, le tirage au hasard reprend. %1</source>
        <translation>Propõe esta divisão em vez de sortear uma, escrita por exemplo 4063/10, 4063:10 ou 4063÷10. Repetida, propõe as divisões pela ordem dada; depois da última, o sorteio recomeça. %1</translation>
    </message>
    <message>
        <source>%1 : %2
Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.
</source>
        <translation>%1: %2
Experimente «%1 --help» para ver as opções.
</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;ouvrir la fenêtre, aucun affichage graphique ne répond.
Lancez le programme depuis un bureau ; sans affichage, «&#xa0;%1 --help&#xa0;» et «&#xa0;%1 --version&#xa0;» fonctionnent.
</source>
        <translation>%1: não é possível abrir a janela, nenhum ecrã gráfico responde.
Inicie o programa a partir de um ambiente de trabalho; sem ecrã, «%1 --help» e «%1 --version» funcionam.
</translation>
    </message>
    <message>
        <source>option inconnue «&#xa0;%1&#xa0;».</source>
        <translation>opção desconhecida «%1».</translation>
    </message>
    <message>
        <source>argument inattendu «&#xa0;%1&#xa0;» ; une division se donne avec --division, par exemple --division 4063/10.</source>
        <translation>argumento inesperado «%1»; uma divisão indica-se com --division, por exemplo --division 4063/10.</translation>
    </message>
    <message>
        <source>il manque la valeur après «&#xa0;%1&#xa0;».</source>
        <translation>falta o valor depois de «%1».</translation>
    </message>
    <message>
        <source>l&apos;option «&#xa0;%1&#xa0;» ne prend pas de valeur.</source>
        <translation>a opção «%1» não leva valor.</translation>
    </message>
    <message>
        <source>Écrit une fiche d&apos;exercices en PDF, avec son corrigé, au lieu d&apos;ouvrir la fenêtre : les divisions données par --division, ou tirées au niveau de --niveau.</source>
        <translation>Escreve uma ficha de exercícios em PDF, com a correção, em vez de abrir a janela: as divisões dadas com --division, ou tiradas ao acaso no nível de --niveau.</translation>
    </message>
    <message>
        <source>fichier.pdf</source>
        <translation>ficheiro.pdf</translation>
    </message>
    <message>
        <source>Ouvre la petite fenêtre qui prépare une fiche d&apos;exercices en PDF, au lieu du tableau.</source>
        <translation>Abre a pequena janela que prepara uma ficha de exercícios em PDF, em vez do quadro.</translation>
    </message>
    <message>
        <source>Coche ce niveau, 1, 2 ou 3, et empêche d&apos;en choisir un autre ; avec --fiche, le niveau des divisions tirées.</source>
        <translation>Marca este nível, 1, 2 ou 3, e impede que se escolha outro; com --fiche, o nível das divisões tiradas ao acaso.</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>Avec --fiche, le nombre de divisions tirées, de 1 à %1 (%2 sans cette option).</source>
        <translation>Com --fiche, o número de divisões tiradas ao acaso, de 1 a %1 (%2 sem esta opção).</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Ne tire que des divisions dont le quotient a un zéro parmi ses chiffres.</source>
        <translation>Só tira divisões cujo quociente tem um zero entre os algarismos.</translation>
    </message>
    <message>
        <source>--niveau %1 : le niveau est 1, 2 ou 3.</source>
        <translation>--niveau %1: o nível é 1, 2 ou 3.</translation>
    </message>
    <message>
        <source>--nombre ne sert qu&apos;avec --fiche.</source>
        <translation>--nombre só serve com --fiche.</translation>
    </message>
    <message>
        <source>--fiche %1 : le nom du fichier doit finir par .pdf, par exemple divisions.pdf.</source>
        <translation>--fiche %1: o nome do ficheiro tem de acabar em .pdf, por exemplo divisoes.pdf.</translation>
    </message>
    <message>
        <source>--fiche n&apos;ouvre pas de fenêtre : --poser, --preparer et --fullscreen ne vont pas avec elle.</source>
        <translation>--fiche não abre janela: --poser, --preparer e --fullscreen não vão com ela.</translation>
    </message>
    <message>
        <source>--fiche prend soit des --division, soit --niveau avec --nombre et --zero, pas les deux.</source>
        <translation>--fiche leva ou --division, ou --niveau com --nombre e --zero, não as duas coisas.</translation>
    </message>
    <message>
        <source>%1 divisions données : une fiche en tient de 1 à %2.</source>
        <translation>%1 divisões dadas: uma ficha leva de 1 a %2.</translation>
    </message>
    <message>
        <source>--fiche demande les divisions, par --division, ou un niveau, par --niveau 1, 2 ou 3.</source>
        <translation>--fiche precisa das divisões, com --division, ou de um nível, com --niveau 1, 2 ou 3.</translation>
    </message>
    <message>
        <source>--nombre %1 : une fiche tient de 1 à %2 divisions.</source>
        <translation>--nombre %1: uma ficha leva de 1 a %2 divisões.</translation>
    </message>
    <message>
        <source>--nombre %1 : le niveau %2 n&apos;a pas %1 divisions différentes avec un zéro au quotient.</source>
        <translation>--nombre %1: o nível %2 não tem %1 divisões diferentes com um zero no quociente.</translation>
    </message>
    <message>
        <source>--nombre %1 : le niveau %2 n&apos;a pas %1 divisions différentes.</source>
        <translation>--nombre %1: o nível %2 não tem %1 divisões diferentes.</translation>
    </message>
    <message>
        <source>Écrit le bilan gardé (les divisions jouées, leurs erreurs et leurs aides) dans ce fichier, en PDF ou en CSV selon son extension, .pdf ou .csv, sans ouvrir de fenêtre.</source>
        <translation>Escreve o relatório guardado (as divisões feitas, os seus erros e as suas ajudas) neste ficheiro, em PDF ou em CSV conforme a extensão, .pdf ou .csv, sem abrir janela.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>ficheiro</translation>
    </message>
    <message>
        <source>Ne garde rien sur le disque : le bilan ne vit que tant que la fenêtre est ouverte.</source>
        <translation>Não guarda nada no disco: o relatório só existe enquanto a janela está aberta.</translation>
    </message>
    <message>
        <source>--bilan %1 : le nom du fichier doit finir par .pdf ou par .csv.</source>
        <translation>--bilan %1: o nome do ficheiro deve terminar em .pdf ou em .csv.</translation>
    </message>
    <message>
        <source>--fiche et --bilan écrivent chacun un fichier : un seul des deux à la fois.</source>
        <translation>--fiche e --bilan escrevem cada uma um ficheiro: apenas uma das duas de cada vez.</translation>
    </message>
    <message>
        <source>Lit à voix haute chaque message de la chouette dès l&apos;ouverture, comme le bouton du haut-parleur ou Ctrl+L.</source>
        <translation>Lê em voz alta cada mensagem da coruja desde a abertura, como o botão do altifalante ou Ctrl+L.</translation>
    </message>
</context>
<context>
    <name>ParoleSpeechd</name>
    <message>
        <source>Pas de voix : installe le paquet qt6-speech-speechd-plugin.</source>
        <translation>Não há voz: instala o pacote qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond plus. Installe le paquet speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>Não há voz: o speech-dispatcher deixou de responder. Instala o pacote speech-dispatcher-espeak-ng e volta a abrir o programa.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond pas. Installe les paquets speech-dispatcher et speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>Não há voz: o speech-dispatcher não responde. Instala os pacotes speech-dispatcher e speech-dispatcher-espeak-ng e volta a abrir o programa.</translation>
    </message>
    <message>
        <source>Pas de voix en français : installe le paquet speech-dispatcher-espeak-ng.</source>
        <extracomment>The language named is this translation&apos;s own.</extracomment>
        <translation>Não há voz em português: instala o pacote speech-dispatcher-espeak-ng.</translation>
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
        <translation>deixada por uma divisão nova</translation>
    </message>
    <message>
        <source>laissée en fermant la fenêtre</source>
        <translation>deixada ao fechar a janela</translation>
    </message>
    <message>
        <source>donnée</source>
        <translation>dada pelo professor</translation>
    </message>
    <message>
        <source>tirée</source>
        <translation>ao acaso</translation>
    </message>
    <message>
        <source>laissée par «&#xa0;Quitter&#xa0;»</source>
        <translation>deixada com «Sair»</translation>
    </message>
</context>
<context>
    <name>PlateauFenetre</name>
    <message>
        <source>écrit en rouge par l&apos;aide</source>
        <translation>escrito a vermelho pela ajuda</translation>
    </message>
</context>
<context>
    <name>RapportPdf</name>
    <message>
        <source>Bilan de KORALUME</source>
        <translation>Relatório do KORALUME</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1.</source>
        <translation>não é possível escrever %1.</translation>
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
        <translation>A vermelho e rodeado de tracejado: o que a ajuda escreveu.</translation>
    </message>
    <message>
        <source>%1, niveau %2, %3</source>
        <translation>%1, nível %2, %3</translation>
    </message>
    <message>
        <source>%1 à %2, %3 min %4 s ; %5</source>
        <translation>%1 às %2, %3 min %4 s; %5</translation>
    </message>
    <message>
        <source>Erreurs : %1 ; aides : %2</source>
        <translation>Erros: %1; ajudas: %2</translation>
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
        <translation>%1 dito suficiente para %2, e não é</translation>
    </message>
    <message>
        <source>%1 dit trop petit pour %2, il est assez grand</source>
        <translation>%1 dito demasiado pequeno para %2, e é suficiente</translation>
    </message>
    <message>
        <source>dans %1, %2 fois : %3 au lieu de %4, trop grand</source>
        <extracomment>%1 the partial dividend, %2 the divisor, %3 the digit given, %4 the right one.</extracomment>
        <translation>em %1, %2 cabe: %3 em vez de %4, demasiado grande</translation>
    </message>
    <message>
        <source>dans %1, %2 fois : %3 au lieu de %4, trop petit</source>
        <translation>em %1, %2 cabe: %3 em vez de %4, demasiado pequeno</translation>
    </message>
    <message>
        <source>zéro oublié : %3 au lieu de 0, car %2 ne va pas dans %1</source>
        <translation>zero esquecido: %3 em vez de 0, porque %2 não cabe em %1</translation>
    </message>
    <message>
        <source>%1 × %2 : %3 au lieu de %4</source>
        <extracomment>A times-table slip: &quot;7 × 8 : 54 au lieu de 56&quot;.</extracomment>
        <translation>%1 × %2: %3 em vez de %4</translation>
    </message>
    <message>
        <source>%1 − %2 : %3 au lieu de %4</source>
        <extracomment>A subtraction slip: &quot;63 − 56 : 8 au lieu de 7&quot;.</extracomment>
        <translation>%1 − %2: %3 em vez de %4</translation>
    </message>
    <message>
        <source>abaissé le %1, déjà utilisé, au lieu du %2</source>
        <translation>baixado o %1, já usado, em vez do %2</translation>
    </message>
    <message>
        <source>abaissé le %1 en sautant un chiffre, au lieu du %2</source>
        <translation>baixado o %1 saltando um algarismo, em vez do %2</translation>
    </message>
    <message>
        <source>égalité, dividende : %1 au lieu de %2</source>
        <translation>igualdade, dividendo: %1 em vez de %2</translation>
    </message>
    <message>
        <source>égalité, diviseur × quotient : %1 au lieu de %2</source>
        <translation>igualdade, divisor × quociente: %1 em vez de %2</translation>
    </message>
    <message>
        <source>égalité, reste : %1 au lieu de %2</source>
        <translation>igualdade, resto: %1 em vez de %2</translation>
    </message>
    <message>
        <source>inégalité : %1 au lieu de %2</source>
        <translation>desigualdade: %1 em vez de %2</translation>
    </message>
    <message>
        <source>un nombre dit assez grand alors qu&apos;il ne l&apos;est pas</source>
        <translation>um número dito suficiente quando não o é</translation>
    </message>
    <message>
        <source>un nombre dit trop petit alors qu&apos;il est assez grand</source>
        <translation>um número dito demasiado pequeno quando é suficiente</translation>
    </message>
    <message>
        <source>un chiffre du quotient trop grand</source>
        <translation>um algarismo do quociente demasiado grande</translation>
    </message>
    <message>
        <source>un chiffre du quotient trop petit</source>
        <translation>um algarismo do quociente demasiado pequeno</translation>
    </message>
    <message>
        <source>le zéro oublié au quotient</source>
        <translation>o zero esquecido no quociente</translation>
    </message>
    <message>
        <source>une erreur de table de multiplication</source>
        <translation>um erro de tabuada</translation>
    </message>
    <message>
        <source>une erreur de soustraction</source>
        <translation>um erro de subtração</translation>
    </message>
    <message>
        <source>un chiffre abaissé déjà utilisé</source>
        <translation>um algarismo baixado já usado</translation>
    </message>
    <message>
        <source>un chiffre sauté en abaissant</source>
        <translation>um algarismo saltado ao baixar</translation>
    </message>
    <message>
        <source>le dividende de l&apos;égalité</source>
        <translation>o dividendo da igualdade</translation>
    </message>
    <message>
        <source>le produit de l&apos;égalité</source>
        <translation>o produto da igualdade</translation>
    </message>
    <message>
        <source>le reste de l&apos;égalité</source>
        <translation>o resto da igualdade</translation>
    </message>
    <message>
        <source>le reste de l&apos;inégalité</source>
        <translation>o resto da desigualdade</translation>
    </message>
    <message>
        <source>le diviseur de l&apos;inégalité</source>
        <translation>o divisor da desigualdade</translation>
    </message>
    <message>
        <source>une réponse mal écrite</source>
        <translation>uma resposta mal escrita</translation>
    </message>
    <message>
        <source>premier dividende partiel</source>
        <translation>primeiro dividendo parcial</translation>
    </message>
    <message>
        <source>chiffre du quotient</source>
        <translation>algarismo do quociente</translation>
    </message>
    <message>
        <source>produit</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>reste</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>chiffre abaissé</source>
        <translation>algarismo baixado</translation>
    </message>
    <message>
        <source>égalité</source>
        <translation>igualdade</translation>
    </message>
    <message>
        <source>inégalité</source>
        <translation>desigualdade</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» au lieu de %2</source>
        <translation>«%1» em vez de %2</translation>
    </message>
    <message>
        <source>égalité, quotient : %1 au lieu de %2</source>
        <translation>igualdade, quociente: %1 em vez de %2</translation>
    </message>
    <message>
        <source>égalité, diviseur : %1 au lieu de %2</source>
        <translation>igualdade, divisor: %1 em vez de %2</translation>
    </message>
    <message>
        <source>le quotient de l&apos;égalité</source>
        <translation>o quociente da igualdade</translation>
    </message>
    <message>
        <source>le diviseur de l&apos;égalité</source>
        <translation>o divisor da igualdade</translation>
    </message>
</context>
<context>
    <name>Synthese</name>
    <message numerus="yes">
        <source>Souvent : %1, %n fois</source>
        <translation>
            <numerusform>Muitas vezes: %1, %n vez</numerusform>
            <numerusform>Muitas vezes: %1, %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>Divisions : %1 (terminées : %2) ; erreurs : %3 ; aides : %4</source>
        <translation>Divisões: %1 (terminadas: %2); erros: %3; ajudas: %4</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A wrong answer after its kind of step: &quot;produit : 7 × 8 : 54 au lieu de 56&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>début</source>
        <translation>início</translation>
    </message>
    <message>
        <source>durée (secondes)</source>
        <translation>duração (segundos)</translation>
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
        <translation>nível</translation>
    </message>
    <message>
        <source>origine</source>
        <translation>origem</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>fim</translation>
    </message>
    <message>
        <source>erreurs, %1</source>
        <translation>erros, %1</translation>
    </message>
    <message>
        <source>aides, %1</source>
        <translation>ajudas, %1</translation>
    </message>
    <message>
        <source>erreurs en tout</source>
        <translation>erros no total</translation>
    </message>
    <message>
        <source>aides en tout</source>
        <translation>ajudas no total</translation>
    </message>
    <message>
        <source>réponses fausses</source>
        <translation>respostas erradas</translation>
    </message>
</context>
<context>
    <name>Tfm</name>
    <message>
        <source>%1, ligne %2, colonne %3</source>
        <extracomment>%1 names a cell of the board (the remainder, a product), %2 is its row and %3 its column.</extracomment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>%1, ligne %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>%1, colonne %2</source>
        <translation>%1, coluna %2</translation>
    </message>
    <message>
        <source>bulle de la chouette</source>
        <translation>balão da coruja</translation>
    </message>
    <message>
        <source>produit</source>
        <extracomment>A row of the division where the product of the divisor and a quotient digit is written.</extracomment>
        <translation>produto</translation>
    </message>
    <message>
        <source>égalité</source>
        <translation>igualdade</translation>
    </message>
    <message>
        <source>signe moins</source>
        <translation>sinal de menos</translation>
    </message>
    <message>
        <source>moins</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>trait</source>
        <extracomment>The line drawn under a product, before its remainder is written.</extracomment>
        <translation>traço</translation>
    </message>
    <message>
        <source>inégalité</source>
        <translation>desigualdade</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>non</source>
        <translation>não</translation>
    </message>
    <message>
        <source>réponse à la question de la bulle</source>
        <translation>resposta à pergunta do balão</translation>
    </message>
    <message>
        <source>réponse</source>
        <translation>resposta</translation>
    </message>
    <message>
        <source>valider</source>
        <translation>verificar</translation>
    </message>
    <message>
        <source>Clique ici pour valider tes réponses</source>
        <translation>Clica aqui para verificares as tuas respostas</translation>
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
        <translation>divisor, dezenas</translation>
    </message>
    <message>
        <source>diviseur, unités</source>
        <translation>divisor, unidades</translation>
    </message>
    <message>
        <source>quotient, chiffre %1</source>
        <translation>quociente, algarismo %1</translation>
    </message>
    <message>
        <source>Nouvelle division</source>
        <translation>Nova divisão</translation>
    </message>
    <message>
        <source>Choisis le niveau de difficulté...</source>
        <translation>Escolhe o nível de dificuldade...</translation>
    </message>
    <message>
        <source>niveau 1</source>
        <translation>nível 1</translation>
    </message>
    <message>
        <source>dividende de 21 à 999 et diviseur de 2 à 9</source>
        <translation>dividendo de 21 a 999 e divisor de 2 a 9</translation>
    </message>
    <message>
        <source>niveau 2</source>
        <translation>nível 2</translation>
    </message>
    <message>
        <source>dividende de 100 à 9999 et diviseur de 10 à 15</source>
        <translation>dividendo de 100 a 9999 e divisor de 10 a 15</translation>
    </message>
    <message>
        <source>niveau 3</source>
        <translation>nível 3</translation>
    </message>
    <message>
        <source>dividende de 1000 à 99999 et diviseur de 17 à 99</source>
        <translation>dividendo de 1000 a 99999 e divisor de 17 a 99</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clique sur ce bouton si tu es bloqué</source>
        <translation>Clica neste botão se não souberes continuar</translation>
    </message>
    <message>
        <source>égalité, dividende</source>
        <translation>igualdade, dividendo</translation>
    </message>
    <message>
        <source>égalité, diviseur</source>
        <translation>igualdade, divisor</translation>
    </message>
    <message>
        <source>égalité, quotient</source>
        <translation>igualdade, quociente</translation>
    </message>
    <message>
        <source>égalité, reste</source>
        <translation>igualdade, resto</translation>
    </message>
    <message>
        <source>inégalité, reste</source>
        <translation>desigualdade, resto</translation>
    </message>
    <message>
        <source>inégalité, diviseur</source>
        <translation>desigualdade, divisor</translation>
    </message>
    <message>
        <source>Ton enseignant a choisi le niveau %1 pour toi.</source>
        <translation>O teu professor escolheu o nível %1 para ti.</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>À l&apos;aide !</source>
        <translation>Ajuda!</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voz da coruja</translation>
    </message>
</context>
<context>
    <name>Voix</name>
    <message>
        <source>fr</source>
        <comment>langue de la voix</comment>
        <extracomment>The language of this translation, as a speech synthesiser knows it: es, it, pt, pt-BR.</extracomment>
        <translation>pt</translation>
    </message>
    <message>
        <source>La chouette lit ses messages à voix haute. Clique pour l&apos;arrêter (%1) ; %2 fait réécouter le message.</source>
        <extracomment>%1 and %2 are keys, Ctrl+L and Ctrl+R.</extracomment>
        <translation>A coruja lê as mensagens em voz alta. Clica para a parar (%1); %2 lê outra vez a mensagem.</translation>
    </message>
    <message>
        <source>Clique pour que la chouette lise ses messages à voix haute (%1) ; %2 fait réécouter le message.</source>
        <translation>Clica para a coruja ler as mensagens em voz alta (%1); %2 lê outra vez a mensagem.</translation>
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
