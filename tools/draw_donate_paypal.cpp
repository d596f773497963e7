// Draws the about box's donation picture: a rounded card in the program's
// orange with a heart and the word "Donate". It is drawn at twice the size
// the about box shows, so the stretch down to the viewer stays sharp.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// The picture's size in pixels; the card below is inset from these, while the heart and text
// rectangles are fixed pixel positions within them.
constexpr int PictureWidth = 380;
constexpr int PictureHeight = 210;

// Builds a heart inside box: it starts at the bottom-centre tip, the first cubic sweeps up the
// left lobe to the notch a quarter down, and the second mirrors it back to the tip. Control points
// lie outside the box, so the lobes bulge round. With box (34, 58, 92, 84) the tip lands at (80,
// 142) and the notch at (80, 79).
QPainterPath heart(const QRectF &box)
{
    const double x = box.x();
    const double y = box.y();
    const double w = box.width();
    const double h = box.height();
    QPainterPath path;
    path.moveTo(x + w / 2, y + h);
    path.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.1, x + w / 2, y + h * 0.25);
    path.cubicTo(x + w * 0.95, y - h * 0.1, x + w * 1.1, y + h * 0.55, x + w / 2, y + h);
    return path;
}

QImage draw()
{
    // The transparent fill keeps the area outside the rounded corners see-through in the saved
    // PNG.
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A 6-pixel margin on every side leaves room for the 4-pixel pen, half of which falls outside
    // the outline.
    const QRectF card(6, 6, PictureWidth - 12, PictureHeight - 12);
    QLinearGradient face(card.topLeft(), card.bottomLeft());
    face.setColorAt(0.0, QColor(0xF6, 0x8A, 0x5E));
    face.setColorAt(1.0, QColor(0xD9, 0x50, 0x1F));
    painter.setPen(QPen(QColor(0x8A, 0x2E, 0x0E), 4));
    painter.setBrush(face);
    painter.drawRoundedRect(card, 36, 36);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(heart(QRectF(34, 58, 92, 84)));

    QFont word(QStringLiteral("Liberation Sans"));
    word.setPixelSize(58);
    word.setBold(true);
    painter.setFont(word);
    painter.setPen(Qt::white);
    // The text is left-aligned and vertically centred in its rectangle, so its baseline follows
    // the font's metrics rather than a fixed y.
    painter.drawText(
        QRectF(142, 44, 220, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Donate"));

    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(22);
    painter.setFont(line);
    painter.drawText(QRectF(144, 120, 220, 40), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Support Brisko Dodizo"));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before fonts can be used to draw text on the image.
    QGuiApplication application(argc, argv);
    // Exit code 2 means wrong arguments, 1 a failed write.
    if (argc != 2) {
        QTextStream(stderr) << "usage: brisko_draw_donate_paypal <output.png>\n";
        return 2;
    }
    // The image is saved as PNG whatever extension the given file name has.
    if (!draw().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
