/*
 * Checks the program's icon from two sides: the icon that start-up puts on every window, and the
 * multi-image .ico file. Both are compared with the PNG drawings kept in the identity folder. The
 * .ico is first parsed by hand down to its directory and image headers, then decoded by Qt's own
 * reader and set pixel by pixel against the PNG of the same size. The two .ico tests share one
 * data table, so a row's index, size and depth describe the same directory entry in both. The
 * helpers read little-endian fields at byte offsets and build paths under the identity folder.
 */
#include "app/Startup.h"
#include "tests/fixtures/WindowFixture.h"
#include "ui/main_window/winMain.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

QString identityFile(const QString &name)
{
    // The folder and "/" are adjacent string literals joined at compile time, so the identity
    // folder macro must expand to a string literal.
    return QStringLiteral(BRISKO_IDENTITY_DIR "/") + name;
}

QString pngFile(int size)
{
    // The size goes into the file name, so each size has its own PNG file.
    return identityFile(QStringLiteral("brisko-dodizo-%1.png").arg(size));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file gives an empty array, which then fails the header-size check in the
        // .ico test instead of raising.
        return {};
    }
    return file.readAll();
}

quint16 u16(const QByteArray &bytes, qsizetype offset)
{
    // Reads two bytes at the offset as little-endian, as .ico and BMP headers store them; callers
    // check the array's size before reading.
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint8 u8(const QByteArray &bytes, qsizetype offset)
{
    // at() returns a char, which may be signed; the cast keeps byte values above 127 positive.
    return quint8(bytes.at(offset));
}

int paddedRowBytes(int bits)
{
    // Rounds a row's bit count up to whole 32-bit words, as bitmap rows are padded: 48 px at 8 bpp
    // is 384 bits, (384 + 31) / 32 = 12 words, 48 bytes; a 16 px one-bit mask row is 16 bits, one
    // word, 4 bytes.
    return ((bits + 31) / 32) * 4;
}

QImage premultiplied(const QImage &image)
{
    // Premultiplying turns every fully transparent pixel into zero in all channels, so two images
    // that differ only in the hidden colour of transparent pixels compare equal.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The program's icon: the one every window shows, and the .ico the Windows
// executable carries with its seven images.
class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void startup_givesEveryWindowTheProgramIcon()
    {
        // The window goes before the application object, as when the
        // program quits.
        std::unique_ptr<App> app;
        WindowFixture ui;
        app = StartApplication();
        winMain *window = ui.mainWindow();

        const QIcon icon = window->windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        // availableSizes promises no order, so sorting by width keeps the comparison independent
        // of the order in which the sizes were added.
        std::sort(sizes.begin(), sizes.end(),
            [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
        QCOMPARE(
            sizes, QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)}));
        for (int size : {16, 32, 48, 256}) {
            const QImage expected(pngFile(size));
            QVERIFY(!expected.isNull());
            // Each size must match its own drawing, not a scaled copy of another size.
            QCOMPARE(premultiplied(icon.pixmap(size).toImage()), premultiplied(expected));
        }

        // Windows opened later (pickers, the about box) get it too.
        QWidget later;
        // A widget with no icon of its own reports the application's window icon, so equal cache
        // keys show that start-up set the icon for the whole application, not only on the main
        // window.
        QCOMPARE(later.windowIcon().cacheKey(), icon.cacheKey());
    }

    // Rows follow the directory order in the .ico: the three 8-bpp images first, then the four
    // 32-bpp ones, largest last.
    void icoFile_holdsEachImageAtItsSizeAndDepth_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bitsPerPixel");
        QTest::newRow("16 px, 8 bpp") << 0 << 16 << 8;
        QTest::newRow("32 px, 8 bpp") << 1 << 32 << 8;
        QTest::newRow("48 px, 8 bpp") << 2 << 48 << 8;
        QTest::newRow("16 px, 32 bpp") << 3 << 16 << 32;
        QTest::newRow("32 px, 32 bpp") << 4 << 32 << 32;
        QTest::newRow("48 px, 32 bpp") << 5 << 48 << 32;
        QTest::newRow("256 px, 32 bpp") << 6 << 256 << 32;
    }

    void icoFile_holdsEachImageAtItsSizeAndDepth()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, bitsPerPixel);
        const QByteArray ico = readAll(identityFile(QStringLiteral("brisko-dodizo.ico")));
        // A 6-byte header plus 7 entries of 16 bytes is 118 bytes, the least a file with seven
        // images can hold.
        QVERIFY(ico.size() >= 6 + 7 * 16);
        // Header fields: reserved 0, type 1 for an icon, then the image count, 7.
        QCOMPARE(u16(ico, 0), quint16(0));
        QCOMPARE(u16(ico, 2), quint16(1));
        QCOMPARE(u16(ico, 4), quint16(7));

        const qsizetype entry = 6 + 16 * index;
        // A directory byte holds sizes up to 255, and in the .ico format 0 stands for 256.
        QCOMPARE(u8(ico, entry), quint8(size == 256 ? 0 : size));
        QCOMPARE(u8(ico, entry + 1), quint8(size == 256 ? 0 : size));
        // Colour count 0 and the reserved byte 0, then one colour plane and the row's bit depth.
        QCOMPARE(u8(ico, entry + 2), quint8(0));
        QCOMPARE(u8(ico, entry + 3), quint8(0));
        QCOMPARE(u16(ico, entry + 4), quint16(1));
        QCOMPARE(u16(ico, entry + 6), quint16(bitsPerPixel));
        // Entry 3, for instance, starts at 6 + 16 × 3 = 54, so its length is read at 62 and its
        // offset at 66.
        const quint32 length = u32(ico, entry + 8);
        const quint32 offset = u32(ico, entry + 12);
        QVERIFY(offset >= 6 + 7 * 16);
        QVERIFY(qsizetype(offset) + qsizetype(length) <= ico.size());
        // Each image starts where the one before it ends.
        if (index > 0) {
            // entry − 16 is the previous entry. Its offset plus its length must equal this offset,
            // so the images are packed in directory order with no gaps.
            QCOMPARE(offset, u32(ico, entry - 16 + 12) + u32(ico, entry - 16 + 8));
        }
        const QByteArray image = ico.mid(offset, length);

        // This is the eight-byte PNG signature: such images are stored as whole PNG files.
        if (image.startsWith("\x89PNG\r\n\x1a\n")) {
            // 33 bytes covers the signature, the IHDR chunk's length and type, its 13 data bytes
            // and its CRC.
            QVERIFY(image.size() >= 33);
            QCOMPARE(image.mid(12, 4), QByteArray("IHDR"));
            // IHDR stores width and height big-endian, unlike the .ico fields.
            QCOMPARE(qFromBigEndian<quint32>(image.constData() + 16), quint32(size));
            QCOMPARE(qFromBigEndian<quint32>(image.constData() + 20), quint32(size));
            // Eight bits per channel, RGBA: 32 bits per pixel.
            QCOMPARE(u8(image, 24), quint8(8));
            // Colour type 6 is RGBA.
            QCOMPARE(u8(image, 25), quint8(6));
            return;
        }
        // Any other image is a bitmap with a 40-byte info header. Its height counts twice the
        // size, for the colour rows and the mask rows stacked.
        QVERIFY(image.size() >= 40);
        QCOMPARE(u32(image, 0), quint32(40));
        QCOMPARE(u32(image, 4), quint32(size));
        QCOMPARE(u32(image, 8), quint32(2 * size));
        QCOMPARE(u16(image, 12), quint16(1));
        QCOMPARE(u16(image, 14), quint16(bitsPerPixel));
        // Compression 0 means uncompressed rows.
        QCOMPARE(u32(image, 16), quint32(0));
        // 8-bpp images carry a 256-entry palette of four bytes each.
        const int palette = bitsPerPixel == 8 ? 256 * 4 : 0;
        const int colours = paddedRowBytes(size * bitsPerPixel) * size;
        const int mask = paddedRowBytes(size) * size;
        // For 16 px at 8 bpp this is 40 + 1024 + 16 × 16 + 4 × 16 = 1384 bytes; at 32 bpp it is 40
        // + 0 + 64 × 16 + 4 × 16 = 1128.
        QCOMPARE(image.size(), qsizetype(40 + palette + colours + mask));
    }

    void icoImages_showTheDrawingOfTheirSize_data()
    {
        // Reuses the table above, so index, size and depth name the same image in both tests.
        icoFile_holdsEachImageAtItsSizeAndDepth_data();
    }

    // Read back by Qt's own .ico reader and set against the PNG of the same
    // size: rows upside down, swapped colour channels, a wrong palette or a
    // wrong mask all show here.
    void icoImages_showTheDrawingOfTheirSize()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, bitsPerPixel);
        QImageReader reader(identityFile(QStringLiteral("brisko-dodizo.ico")));
        // jumpToImage counts images in directory order, which matches the row's index.
        QVERIFY(reader.jumpToImage(index));
        const QImage actual = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage expected = QImage(pngFile(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(actual.size(), QSize(size, size));
        QCOMPARE(expected.size(), QSize(size, size));

        long totalDifference = 0;
        int drawn = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = actual.pixel(x, y);
                const QRgb e = expected.pixel(x, y);
                if (bitsPerPixel == 32) {
                    // Alpha may be off by one from rounding. Pixels that are not fully opaque then
                    // skip the colour check.
                    QVERIFY2(std::abs(qAlpha(a) - qAlpha(e)) <= 1,
                        qPrintable(QStringLiteral("alpha at %1,%2").arg(x).arg(y)));
                    if (qAlpha(e) < 255) {
                        continue;
                    }
                } else {
                    // No alpha at 8 bits: each pixel is drawn or masked out.
                    QCOMPARE(qAlpha(a), qAlpha(e) >= 128 ? 255 : 0);
                    // Masked-out pixels have no colour to compare.
                    if (qAlpha(e) < 128) {
                        continue;
                    }
                }
                const int difference = std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e))
                    + std::abs(qBlue(a) - qBlue(e));
                // The difference is summed over three channels. It may be at most 3 at 32 bpp, and
                // at most 120 for a palette colour, e.g. 40 off in each channel.
                QVERIFY2(difference <= (bitsPerPixel == 32 ? 3 : 120),
                    qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
                totalDifference += difference;
                ++drawn;
            }
        }
        // More than half the pixels must have been compared, so a nearly blank image cannot pass:
        // at 16 px that is over 128 of 256.
        QVERIFY(drawn > size * size / 2);
        // A 255-colour palette fitted to the picture stays close on average.
        QVERIFY2(totalDifference <= long(drawn) * (bitsPerPixel == 32 ? 1 : 4),
            qPrintable(QString::number(double(totalDifference) / drawn)));
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_program_icon.moc"
