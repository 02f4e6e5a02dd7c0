#include "window/jouer.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The layout is drawn in pixels at 96 dpi.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(u":/icone6.png"_s));
    Tfm fm;
    fm.showMaximized();
    return QApplication::exec();
}
