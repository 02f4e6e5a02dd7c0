#pragma once

#include <QPixmap>
#include <QWidget>

// A black-on-white picture drawn into its box: scaled by the one factor that
// fits it, from the top-left corner, with white left transparent.
class Image : public QWidget
{
    Q_OBJECT
public:
    Image(const QString &ressource, const QRect &boite, QWidget *parent);

    // The size the picture is drawn at inside its box.
    QSize tailleDessin() const { return dessin.size() / dessin.devicePixelRatio(); }
    static QSize ajuster(QSize stockee, QSize boite);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap dessin;
};
