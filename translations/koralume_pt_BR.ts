<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="fr">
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
        <translation>Olá! Para treinar divisões, escolha um nível de dificuldade.</translation>
    </message>
    <message>
        <source>%1 est-il assez grand pour contenir le diviseur ? (clique sur oui ou non)</source>
        <translation>%1 é grande o suficiente para caber o divisor? (clique em sim ou em não)</translation>
    </message>
    <message>
        <source>Dans %1, combien de fois peut-on mettre %2 ?</source>
        <translation>Quantas vezes o %2 cabe em %1?</translation>
    </message>
    <message>
        <source>Combien font %1 fois %2 ?</source>
        <translation>Quanto é %1 vezes %2?</translation>
    </message>
    <message>
        <source>Que reste-t-il si l&apos;on enlève %1 à %2 ?</source>
        <extracomment>%1 is the product taken away, %2 the partial dividend it is taken from.</extracomment>
        <translation>Quanto sobra se você tirar %1 de %2?</translation>
    </message>
    <message>
        <source>Clique sur le chiffre à abaisser.</source>
        <translation>Clique no algarismo que você vai abaixar.</translation>
    </message>
    <message>
        <source>Complète l&apos;égalité avec le dividende, le diviseur, le quotient et le reste, puis complète l&apos;inégalité.</source>
        <translation>Complete a igualdade com o dividendo, o divisor, o quociente e o resto, depois complete a desigualdade.</translation>
    </message>
    <message>
        <source>Non, essaye à nouveau. %1</source>
        <extracomment>%1 is the question asked again, a whole sentence of its own.</extracomment>
        <translation>Não, tente de novo. %1</translation>
    </message>
    <message>
        <source>Le reste n&apos;est pas correct. Recommence.</source>
        <translation>O resto não está certo. Tente de novo.</translation>
    </message>
    <message>
        <source>Le produit n&apos;est pas correct. Recommence.</source>
        <translation>O produto não está certo. Tente de novo.</translation>
    </message>
    <message>
        <source>Le dividende n&apos;est pas correct. Recommence.</source>
        <translation>O dividendo não está certo. Tente de novo.</translation>
    </message>
    <message>
        <source>C&apos;est bien. Essaye une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Muito bem. Tente uma nova divisão sem usar o botão de ajuda.</translation>
    </message>
    <message>
        <source>Voici la réponse. Tu peux essayer une nouvelle division sans utiliser la touche d&apos;aide.</source>
        <translation>Aqui está a resposta. Você pode tentar uma nova divisão sem usar o botão de ajuda.</translation>
    </message>
    <message>
        <source>Clique sur Nouvelle division pour lancer un nouvel exercice.</source>
        <extracomment>&quot;Nouvelle division&quot; is the button&apos;s caption, which must read the same.</extracomment>
        <translation>Clique em Nova divisão para começar um novo exercício.</translation>
    </message>
    <message numerus="yes">
        <source>Tu t&apos;es trompé %n fois</source>
        <translation>
            <numerusform>Erros: %n</numerusform>
            <numerusform>Erros: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tu as demandé de l&apos;aide %n fois</source>
        <translation>
            <numerusform>Pedidos de ajuda: %n</numerusform>
            <numerusform>Pedidos de ajuda: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo, tu peux essayer une nouvelle division.</source>
        <translation>Parabéns! Você pode tentar uma nova divisão.</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus petit que %2. Clique sur «&#xa0;non&#xa0;».</source>
        <extracomment>&quot;non&quot; is the word the child clicks for no, beside the bubble.</extracomment>
        <translation>Erro! %1 é menor que %2. Clique em “não”.</translation>
    </message>
    <message>
        <source>Erreur ! %1 est égal à %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <extracomment>&quot;oui&quot; is the word the child clicks for yes, beside the bubble.</extracomment>
        <translation>Erro! %1 é igual a %2. Clique em “sim”.</translation>
    </message>
    <message>
        <source>Erreur ! %1 est plus grand que %2. Clique sur «&#xa0;oui&#xa0;».</source>
        <translation>Erro! %1 é maior que %2. Clique em “sim”.</translation>
    </message>
    <message>
        <source>L&apos;inégalité n&apos;est pas correcte.</source>
        <translation>A desigualdade não está certa.</translation>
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
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Voix de la chouette</source>
        <translation>Voz da coruja</translation>
    </message>
    <message>
        <source>Réécouter le message</source>
        <translation>Ouvir a mensagem de novo</translation>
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
        <translation>Escreva a divisão que a criança vai armar.</translation>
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
        <translation>O dividendo %1 só tem um algarismo: precisa ter pelo menos 2, de %2 a %3.</translation>
    </message>
    <message>
        <source>On ne peut pas diviser par 0 : le diviseur va de %1 à %2.</source>
        <translation>Não dá para dividir por 0: o divisor vai de %1 a %2.</translation>
    </message>
    <message>
        <source>Le dividende %1 est plus petit que le diviseur %2 : il doit être au moins égal au diviseur.</source>
        <translation>O dividendo %1 é menor que o divisor %2: tem que ser pelo menos igual ao divisor.</translation>
    </message>
    <message>
        <source>Le quotient de %1 par %2 aurait %3 chiffres, et le tableau n&apos;a de place que pour %4 : avec le diviseur %2, le dividende va jusqu&apos;à %5.</source>
        <translation>O quociente de %1 por %2 teria %3 algarismos, e o quadro só tem espaço para %4: com o divisor %2, o dividendo vai até %5.</translation>
    </message>
    <message>
        <source>Le tableau peut poser un dividende de %1 à %2 et un diviseur de %3 à %4 ; le dividende doit être au moins égal au diviseur, et le quotient avoir au plus %5 chiffres.</source>
        <translation>O quadro aceita um dividendo de %1 a %2 e um divisor de %3 a %4; o dividendo tem que ser pelo menos igual ao divisor, e o quociente ter no máximo %5 algarismos.</translation>
    </message>
    <message>
        <source>Le dividende écrit a %1 caractères, et le tableau n&apos;a que %2 colonnes : il va jusqu&apos;à %3.</source>
        <translation>O dividendo escrito tem %1 caracteres, e o quadro só tem %2 colunas: vai até %3.</translation>
    </message>
    <message>
        <source>Le diviseur écrit a %1 caractères : il va de %2 à %3.</source>
        <translation>O divisor escrito tem %1 caracteres: vai de %2 a %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le dividende est un nombre entier positif.</source>
        <translation>“%1” é negativo: o dividendo é um número inteiro positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est négatif : le diviseur est un nombre entier positif.</source>
        <translation>“%1” é negativo: o divisor é um número inteiro positivo.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le dividende avec des chiffres seulement.</source>
        <translation>“%1” não é um número inteiro: escreva o dividendo só com algarismos.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier : écrivez le diviseur avec des chiffres seulement.</source>
        <translation>“%1” não é um número inteiro: escreva o divisor só com algarismos.</translation>
    </message>
    <message>
        <source>Il manque le diviseur : écrivez la division sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Falta o divisor: escreva a divisão na forma dividendo/divisor, por exemplo 4063/10.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une division : écrivez-la sous la forme dividende/diviseur, par exemple 4063/10.</source>
        <translation>Isto não é uma divisão: escreva na forma dividendo/divisor, por exemplo 4063/10.</translation>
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
        <translation>Pergunta primeiro, em uma janela pequena, a divisão a propor.</translation>
    </message>
    <message>
        <source>KORALUME : entraînement à la division euclidienne posée, pour les enfants de 8 à 11 ans.</source>
        <translation>KORALUME: treino da divisão com a conta armada, para crianças de 8 a 11 anos.</translation>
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
        <translation>Abre a janela em tela cheia, com a divisão do tamanho da tela, como F11.</translation>
    </message>
    <message>
        <source>Pose cette division au lieu d&apos;en tirer une au hasard, écrite par exemple 4063/10, 4063:10 ou 4063÷10. Répétée, pose les divisions dans l&apos;ordre donné ; après la dernière, le tirage au hasard reprend. %1</source>
        <translation>Propõe esta divisão em vez de sortear uma, escrita por exemplo 4063/10, 4063:10 ou 4063÷10. Repetida, propõe as divisões na ordem dada; depois da última, o sorteio recomeça. %1</translation>
    </message>
    <message>
        <source>%1 : %2
Essayez «&#xa0;%1 --help&#xa0;» pour voir les options.
</source>
        <translation>%1: %2
Tente “%1 --help” para ver as opções.
</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;ouvrir la fenêtre, aucun affichage graphique ne répond.
Lancez le programme depuis un bureau ; sans affichage, «&#xa0;%1 --help&#xa0;» et «&#xa0;%1 --version&#xa0;» fonctionnent.
</source>
        <translation>%1: não é possível abrir a janela, nenhuma tela gráfica responde.
Inicie o programa a partir de uma área de trabalho; sem tela, “%1 --help” e “%1 --version” funcionam.
</translation>
    </message>
    <message>
        <source>option inconnue «&#xa0;%1&#xa0;».</source>
        <translation>opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>argument inattendu «&#xa0;%1&#xa0;» ; une division se donne avec --division, par exemple --division 4063/10.</source>
        <translation>argumento inesperado “%1”; uma divisão é indicada com --division, por exemplo --division 4063/10.</translation>
    </message>
    <message>
        <source>il manque la valeur après «&#xa0;%1&#xa0;».</source>
        <translation>falta o valor depois de “%1”.</translation>
    </message>
    <message>
        <source>l&apos;option «&#xa0;%1&#xa0;» ne prend pas de valeur.</source>
        <translation>a opção “%1” não recebe valor.</translation>
    </message>
    <message>
        <source>Lit à voix haute chaque message de la chouette dès l&apos;ouverture, comme le bouton du haut-parleur ou Ctrl+L.</source>
        <translation>Lê em voz alta cada mensagem da coruja desde a abertura, como o botão do alto-falante ou Ctrl+L.</translation>
    </message>
</context>
<context>
    <name>ParoleSpeechd</name>
    <message>
        <source>Pas de voix : installe le paquet qt6-speech-speechd-plugin.</source>
        <translation>Sem voz: instale o pacote qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond plus. Installe le paquet speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>Sem voz: o speech-dispatcher parou de responder. Instale o pacote speech-dispatcher-espeak-ng e abra o programa de novo.</translation>
    </message>
    <message>
        <source>Pas de voix : speech-dispatcher ne répond pas. Installe les paquets speech-dispatcher et speech-dispatcher-espeak-ng, puis relance le programme.</source>
        <translation>Sem voz: o speech-dispatcher não responde. Instale os pacotes speech-dispatcher e speech-dispatcher-espeak-ng e abra o programa de novo.</translation>
    </message>
    <message>
        <source>Pas de voix en français : installe le paquet speech-dispatcher-espeak-ng.</source>
        <extracomment>The language named is this translation&apos;s own.</extracomment>
        <translation>Sem voz em português: instale o pacote speech-dispatcher-espeak-ng.</translation>
    </message>
</context>
<context>
    <name>PlateauFenetre</name>
    <message>
        <source>écrit en rouge par l&apos;aide</source>
        <translation>escrito em vermelho pela ajuda</translation>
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
        <translation>conferir</translation>
    </message>
    <message>
        <source>Clique ici pour valider tes réponses</source>
        <translation>Clique aqui para conferir suas respostas</translation>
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
        <translation>Escolha o nível de dificuldade...</translation>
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
        <translation>Clique neste botão se você não souber continuar</translation>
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
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>La chouette lit ses messages à voix haute. Clique pour l&apos;arrêter (%1) ; %2 fait réécouter le message.</source>
        <extracomment>%1 and %2 are keys, Ctrl+L and Ctrl+R.</extracomment>
        <translation>A coruja lê as mensagens em voz alta. Clique para parar (%1); %2 lê a mensagem de novo.</translation>
    </message>
    <message>
        <source>Clique pour que la chouette lise ses messages à voix haute (%1) ; %2 fait réécouter le message.</source>
        <translation>Clique para a coruja ler as mensagens em voz alta (%1); %2 lê a mensagem de novo.</translation>
    </message>
</context>
</TS>
