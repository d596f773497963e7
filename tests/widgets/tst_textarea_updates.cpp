#include "platform/widgets/DesktopTextArea.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

// Setting a text keeps what the old and new texts share and inserts a long
// rest in slices; these tests hold that to exactly what setting the whole
// text at once shows and reads back.
class TestTextAreaUpdates : public QObject {
    Q_OBJECT

    // What the area shows, read from its document as the user sees it.
    static QString shown(const DesktopTextArea &area) { return area.document()->toRawText(); }

    // What a plain Qt text area shows for the same text set at once.
    static QString shownAtOnce(const QString &text)
    {
        QPlainTextEdit reference;
        reference.setPlainText(text);
        return reference.document()->toRawText();
    }

    // The text read back from the document alone, as after an edit.
    static QString readFromDocument(const DesktopTextArea &area)
    {
        QString text = shown(area);
        text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        return text;
    }

    static QString lines(int count, const QString &prefix = QStringLiteral("line"),
        const QString &lineEnd = QStringLiteral("\r\n"))
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += prefix + QString::number(i) + lineEnd;
        return text;
    }

    // Sets text and checks that the area reads it back at once, shows it
    // once the slices are in, and reads the same from its document.
    static void setAndCompare(DesktopTextArea &area, const QString &text)
    {
        area.SetText(text);
        const QString expectedShown = shownAtOnce(text);
        QCOMPARE(area.Text(), readFromDocumentOf(expectedShown));
        QTRY_COMPARE_WITH_TIMEOUT(shown(area).size(), expectedShown.size(), 20000);
        QCOMPARE(shown(area), expectedShown);
        QCOMPARE(area.Text(), readFromDocument(area));
    }

    static QString readFromDocumentOf(QString raw)
    {
        raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        raw.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        return raw;
    }

private slots:
    void setText_readsBackAsTheDocumentHoldsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("lone lf and cr") << QStringLiteral("\na\rb\n\r\nc\r");
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b\r\nc");
        QTest::newRow("frame marks") << QStringLiteral("a\uFDD0b\uFDD1c");
        QTest::newRow("control characters and surrogates")
            << QStringLiteral("\ta\vb\f\u00A0\U0001F600\r\n");
        QTest::newRow("empty") << QString();
        QTest::newRow("long, crlf") << lines(20000);
        QTest::newRow("long, lf") << lines(20000, QStringLiteral("x"), QStringLiteral("\n"));
        QTest::newRow("long line") << QString(300000, u'w') + QStringLiteral("\r\nend");
        QTest::newRow("long, separators")
            << lines(8000, QStringLiteral("p"), QString(QChar::ParagraphSeparator))
                + lines(8000, QStringLiteral("l"), QString(QChar::LineSeparator));
    }

    void setText_readsBackAsTheDocumentHoldsIt()
    {
        QFETCH(QString, text);
        DesktopTextArea area;
        setAndCompare(area, text);
    }

    void setText_afterAnother_showsExactlyTheNewText_data()
    {
        QTest::addColumn<QStringList>("texts");
        const QString song = lines(30000);
        QTest::newRow("growing") << QStringList {song.left(100), song.left(200000), song};
        QTest::newRow("grows while the last is still going in")
            << QStringList {song, song + QStringLiteral("more\r\n"), song + song};
        QTest::newRow("shrinking") << QStringList {song, song.left(70000), song.left(9)};
        QTest::newRow("changed in the middle")
            << QStringList {song, QString(song).replace(150000, 3, QStringLiteral("XYZ\r\n"))};
        QTest::newRow("cut inside a line end")
            << QStringList {song, song.left(song.indexOf(u'\n', 1000)), song};
        QTest::newRow("lf after crlf")
            << QStringList {song, QString(song).replace(QStringLiteral("\r\n"), "\n")};
        QTest::newRow("crlf after lf")
            << QStringList {QString(song).replace(QStringLiteral("\r\n"), "\n"), song};
        QTest::newRow("separators then crlf") << QStringList {
            QString(song).replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator)), song};
        QTest::newRow("same text twice") << QStringList {song, song};
        QTest::newRow("emptied") << QStringList {song, QString(), song.left(5)};
    }

    void setText_afterAnother_showsExactlyTheNewText()
    {
        QFETCH(QStringList, texts);
        DesktopTextArea area;
        for (const QString &text : texts) {
            // Each text is set while the one before may still be going in.
            area.SetText(text);
            QCOMPARE(area.Text(), readFromDocumentOf(shownAtOnce(text)));
        }
        setAndCompare(area, texts.constLast());
    }

    void setText_afterUserEdit_replacesTheEditedText()
    {
        const QString song = lines(20000);
        DesktopTextArea area;
        area.show();
        setAndCompare(area, song);
        area.setFocus();
        area.moveCursor(QTextCursor::End);
        QTest::keyClicks(&area, QStringLiteral("typed"));
        QCOMPARE(area.Text(), song + QStringLiteral("typed"));

        // The new text shares its start with the edited one; nothing of
        // the edit stays.
        setAndCompare(area, song + QStringLiteral("reply"));
        area.moveCursor(QTextCursor::Start);
        QTest::keyClick(&area, Qt::Key_Delete);
        QCOMPARE(area.Text(), song.mid(1) + QStringLiteral("reply"));
        setAndCompare(area, song);
    }

    void typing_whileTextGoesIn_editsTheWholeText()
    {
        const QString song = lines(40000);
        DesktopTextArea area;
        area.show();
        area.SetText(song);
        QVERIFY(shown(area).size() < song.size());
        area.setFocus();
        QTest::keyClick(&area, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&area, QStringLiteral("!"));
        QCOMPARE(shown(area), shownAtOnce(song + QStringLiteral("!")));
        QCOMPARE(area.Text(), song + QStringLiteral("!"));

        // With the focus already there, the menu's commands may act on the
        // document at any moment: the whole text goes in at once.
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        area.setFocus();
        QTRY_VERIFY(area.hasFocus());
        area.SetText(song.left(10) + song);
        QCOMPARE(shown(area), shownAtOnce(song.left(10) + song));
    }

    void editByCode_whileTextGoesIn_readsTheWholeEditedText()
    {
        const QString song = lines(40000);
        DesktopTextArea area;
        area.SetText(song);
        QVERIFY(shown(area).size() < song.size());
        // An edit through Qt's own interface, as the Edit menu makes one.
        QTextCursor(area.document()).insertText(QStringLiteral("X"));
        QCOMPARE(area.Text(), QStringLiteral("X") + song);
        QCOMPARE(shown(area), shownAtOnce(QStringLiteral("X") + song));
    }

    void setText_keepingTheStart_endsAsSettingTheWholeText()
    {
        const QString song = lines(20000);
        DesktopTextArea area;
        area.show();
        area.SetText(song.left(30));
        area.setFocus();
        QTest::keyClicks(&area, QStringLiteral("abc"));
        area.SetText(song.left(30));
        area.moveCursor(QTextCursor::End);
        area.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        area.clearFocus();
        int changes = 0;
        QString readInHandler;
        area.TextChanged = [&](DesktopTextArea *sender) {
            ++changes;
            readInHandler = sender->Text();
        };

        // Raised once, when the text is set, not for each slice after.
        area.SetText(song);
        QCOMPARE(changes, 1);
        QCOMPARE(readInHandler, song);
        QTRY_COMPARE(shown(area).size(), shownAtOnce(song).size());
        QCOMPARE(changes, 1);

        area.moveCursor(QTextCursor::End);
        area.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        area.SetText(song + QStringLiteral("tail"));
        QCOMPARE(changes, 2);
        QCOMPARE(shown(area), shownAtOnce(song + QStringLiteral("tail")));
        QVERIFY(!area.document()->isUndoAvailable());
        QVERIFY(!area.document()->isModified());
        QCOMPARE(area.textCursor().position(), 0);
        QVERIFY(!area.textCursor().hasSelection());
    }

    // Text added while a long text goes in belongs after all of it, and is
    // announced once.
    void addText_whileTextGoesIn_appendsAfterTheWholeText()
    {
        const QString song = lines(40000);
        DesktopTextArea area;
        area.SetText(song);
        QVERIFY(shown(area).size() < song.size());
        int changes = 0;
        area.TextChanged = [&](DesktopTextArea *) {
            ++changes;
        };

        area.AddText(QStringLiteral(", Rock\r\nend"));

        QCOMPARE(area.Text(), song + QStringLiteral(", Rock\r\nend"));
        QCOMPARE(shown(area), shownAtOnce(song + QStringLiteral(", Rock\r\nend")));
        QCOMPARE(changes, 1);
    }
};

QTEST_MAIN(TestTextAreaUpdates)
#include "tst_textarea_updates.moc"
