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
        <source>Voix de la chouette</source>
        <translation>Voz da coruja</translation>
    </message>
    <message>
        <source>Réécouter le message</source>
        <translation>Voltar a ouvir a mensagem</translation>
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
    <name>PlateauFenetre</name>
    <message>
        <source>écrit en rouge par l&apos;aide</source>
        <translation>escrito a vermelho pela ajuda</translation>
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
        <source>A l&apos;aide !</source>
        <translation>Ajuda!</translation>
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
</TS>
