// Draws the program's icon and writes it in the forms the two desktops
// want: one PNG per size for Linux icon themes and one .ico for the Windows
// executable (16, 32 and 48 pixels with a 256-colour palette for old shells
// and remote sessions, 16, 32, 48 and 256 pixels with an alpha channel).
//
// Usage: make_icon <output folder>
// Writes brisko-dodizo-<size>.png for 16, 32, 48 and 256, and
// brisko-dodizo.ico.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array<int, 4> PngSizes = {16, 32, 48, 256};
constexpr int DesignSize = 256;

// One image of the .ico, in the order the directory lists them.
struct IcoImage {
    int size;
    int bitsPerPixel;
};
constexpr std::array<IcoImage, 7> IcoImages = {{
    {16, 8},
    {32, 8},
    {48, 8},
    {16, 32},
    {32, 32},
    {48, 32},
    {256, 32},
}};

// The design lives on a 256-unit square: a speech bubble, the chat the
// words come from, holding a note, the song they become. Thin parts get a
// floor in real pixels so they stay readable at 16 pixels.
QPainterPath sparkPath(QPointF centre, qreal reach, qreal waist)
{
    QPainterPath spark;
    spark.moveTo(centre.x(), centre.y() - reach);
    spark.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + reach, centre.y());
    spark.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + reach);
    spark.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - reach, centre.y());
    spark.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - reach);
    return spark;
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = qreal(size) / DesignSize;
    painter.scale(scale, scale);
    const auto units = [scale](qreal designUnits, qreal minimumPixels) {
        return std::max(designUnits, minimumPixels / scale);
    };
    painter.setPen(Qt::NoPen);

    const qreal inset = size <= 16 ? 0 : 12;
    const QRectF tile(inset, inset, DesignSize - 2 * inset, DesignSize - 2 * inset);
    QLinearGradient night(tile.topLeft(), tile.bottomLeft());
    night.setColorAt(0.0, QColor(0x1E, 0x22, 0x47));
    night.setColorAt(1.0, QColor(0x3B, 0x2A, 0x6E));
    painter.setBrush(night);
    painter.drawRoundedRect(tile, 52, 52);

    const QRectF bubbleBody(34, 38, 188, 140);
    QPainterPath bubble;
    bubble.addRoundedRect(bubbleBody, 42, 42);
    QPainterPath tail;
    tail.moveTo(66, 160);
    tail.lineTo(50, 226);
    tail.lineTo(118, 172);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    QLinearGradient warm(bubbleBody.topLeft(), bubbleBody.bottomRight());
    warm.setColorAt(0.0, QColor(0xF7, 0x8E, 0x4E));
    warm.setColorAt(1.0, QColor(0xF2, 0x6B, 0x3A));
    painter.setBrush(warm);
    painter.drawPath(bubble);

    // One eighth note in white.
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    const QPointF head(118, 142);
    const qreal headWidth = 64;
    const qreal headHeight = 46;
    painter.save();
    painter.translate(head);
    painter.rotate(-22);
    painter.drawEllipse(QPointF(0, 0), headWidth / 2, headHeight / 2);
    painter.restore();
    const qreal stemWidth = units(16, 2);
    const qreal stemX = head.x() + headWidth / 2 - stemWidth + 1;
    const qreal stemTop = 58;
    painter.drawRect(QRectF(stemX, stemTop, stemWidth, head.y() - stemTop));
    const qreal flagThickness = units(22, 1.5);
    QPainterPath flag;
    flag.moveTo(stemX, stemTop);
    flag.cubicTo(stemX + 12, stemTop + 30, stemX + 64, stemTop + 36, stemX + 48, stemTop + 88);
    flag.cubicTo(stemX + 50, stemTop + 52, stemX + 24, stemTop + 44 + flagThickness / 2, stemX,
        stemTop + flagThickness + 26);
    flag.closeSubpath();
    painter.drawPath(flag);

    // A spark in the free corner: the words come from a machine. At 16
    // pixels it would be a stray dot, so the smallest image leaves it out.
    if (size > 16) {
        painter.setBrush(QColor(0xFF, 0xE2, 0x5C));
        painter.drawPath(sparkPath(QPointF(190, 204), 30, 7));
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void appendU8(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
}

void appendU16(QByteArray &out, int value)
{
    appendU8(out, value);
    appendU8(out, value >> 8);
}

void appendU32(QByteArray &out, std::uint32_t value)
{
    appendU16(out, int(value & 0xFFFF));
    appendU16(out, int(value >> 16));
}

// Rows of a bitmap in an .ico are padded to four bytes.
int paddedRowBytes(int bits)
{
    return ((bits + 31) / 32) * 4;
}

// An 8-bit image has no alpha: a pixel is either drawn or masked out.
bool isOpaqueEnough(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// A 255-colour palette for the drawn pixels by median cut, with entry 0
// kept black for the masked-out ones. Every size has few enough pixels to
// sort them outright.
std::vector<QRgb> paletteFor(const QImage &image)
{
    using Box = std::vector<QRgb>;
    Box all;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (isOpaqueEnough(pixel)) {
                all.push_back(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
    }
    std::vector<Box> boxes;
    if (!all.empty()) {
        boxes.push_back(std::move(all));
    }
    const auto channel = [](QRgb colour, int index) {
        return index == 0 ? qRed(colour) : index == 1 ? qGreen(colour) : qBlue(colour);
    };
    while (boxes.size() < 255) {
        int widest = -1;
        int widestChannel = 0;
        int widestRange = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            for (int c = 0; c < 3; ++c) {
                const auto [low, high] = std::minmax_element(boxes[i].begin(), boxes[i].end(),
                    [&](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
                const int range = channel(*high, c) - channel(*low, c);
                if (range > widestRange) {
                    widest = i;
                    widestChannel = c;
                    widestRange = range;
                }
            }
        }
        if (widest < 0) {
            break;
        }
        Box &box = boxes[widest];
        std::sort(box.begin(), box.end(),
            [&](QRgb a, QRgb b) { return channel(a, widestChannel) < channel(b, widestChannel); });
        Box upper(box.begin() + long(box.size() / 2), box.end());
        box.resize(box.size() / 2);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette {qRgb(0, 0, 0)};
    for (const Box &box : boxes) {
        long red = 0, green = 0, blue = 0;
        for (QRgb colour : box) {
            red += qRed(colour);
            green += qGreen(colour);
            blue += qBlue(colour);
        }
        const long count = long(box.size());
        palette.push_back(qRgb(int((red + count / 2) / count), int((green + count / 2) / count),
            int((blue + count / 2) / count)));
    }
    palette.resize(256, qRgb(0, 0, 0));
    return palette;
}

int nearestIndex(const std::vector<QRgb> &palette, QRgb colour)
{
    int best = 1;
    int bestDistance = -1;
    for (int i = 1; i < int(palette.size()); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The AND mask: a set bit lets the desktop show through.
void appendMask(QByteArray &out, const QImage &image, bool (*drawn)(QRgb))
{
    const int rowBytes = paddedRowBytes(image.width());
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (!drawn(image.pixel(x, y))) {
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

bool hasAnyAlpha(QRgb pixel)
{
    return qAlpha(pixel) > 0;
}

// A device-independent bitmap as an .ico holds it: the header counts the
// colour rows and the mask rows together, so its height is doubled.
QByteArray bitmapEntry(const QImage &image, int bitsPerPixel)
{
    const int size = image.width();
    const int colourBytes = paddedRowBytes(size * bitsPerPixel) * size;
    const int maskBytes = paddedRowBytes(size) * size;
    QByteArray out;
    appendU32(out, 40);
    appendU32(out, std::uint32_t(size));
    appendU32(out, std::uint32_t(size * 2));
    appendU16(out, 1);
    appendU16(out, bitsPerPixel);
    appendU32(out, 0);
    appendU32(out, std::uint32_t(colourBytes + maskBytes));
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, bitsPerPixel == 8 ? 256 : 0);
    appendU32(out, 0);

    if (bitsPerPixel == 8) {
        const std::vector<QRgb> palette = paletteFor(image);
        for (QRgb colour : palette) {
            appendU8(out, qBlue(colour));
            appendU8(out, qGreen(colour));
            appendU8(out, qRed(colour));
            appendU8(out, 0);
        }
        const int rowBytes = paddedRowBytes(size * 8);
        for (int y = size - 1; y >= 0; --y) {
            QByteArray row(rowBytes, '\0');
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (isOpaqueEnough(pixel)) {
                    row[x] = char(nearestIndex(palette, pixel));
                }
            }
            out.append(row);
        }
        appendMask(out, image, isOpaqueEnough);
    } else {
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                appendU8(out, qBlue(pixel));
                appendU8(out, qGreen(pixel));
                appendU8(out, qRed(pixel));
                appendU8(out, qAlpha(pixel));
            }
        }
        appendMask(out, image, hasAnyAlpha);
    }
    return out;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// 256 pixels go in as PNG, as every shell since Vista expects; the smaller
// ones as bitmaps, which every shell reads.
QByteArray icoFile()
{
    std::vector<QByteArray> entries;
    for (const IcoImage &spec : IcoImages) {
        const QImage image = drawIcon(spec.size);
        entries.push_back(
            spec.size == 256 ? pngBytes(image) : bitmapEntry(image, spec.bitsPerPixel));
    }
    QByteArray out;
    appendU16(out, 0);
    appendU16(out, 1);
    appendU16(out, int(IcoImages.size()));
    std::uint32_t offset = std::uint32_t(6 + 16 * IcoImages.size());
    for (std::size_t i = 0; i < IcoImages.size(); ++i) {
        const IcoImage &spec = IcoImages[i];
        appendU8(out, spec.size == 256 ? 0 : spec.size);
        appendU8(out, spec.size == 256 ? 0 : spec.size);
        appendU8(out, 0);
        appendU8(out, 0);
        appendU16(out, 1);
        appendU16(out, spec.bitsPerPixel);
        appendU32(out, std::uint32_t(entries[i].size()));
        appendU32(out, offset);
        offset += std::uint32_t(entries[i].size());
    }
    for (const QByteArray &entry : entries) {
        out.append(entry);
    }
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_icon: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int size : PngSizes) {
        const QString name = QStringLiteral("brisko-dodizo-%1.png").arg(size);
        if (!writeFile(folder.filePath(name), pngBytes(drawIcon(size)))) {
            return 1;
        }
    }
    return writeFile(folder.filePath(QStringLiteral("brisko-dodizo.ico")), icoFile()) ? 0 : 1;
}
