/*
 * Parses the Windows manifest once, in initTestCase, into a multi-hash keyed by each element's
 * slash-joined path of local names. One data row per value then checks that the element at a path
 * occurs exactly once, lies in the expected namespace and holds the expected attribute or text. A
 * malformed file fails initTestCase, and QtTest then runs none of the later tests.
 */
#include <QFile>
#include <QMultiHash>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One element of the manifest, found by the path of local names from the
// root.
struct Element {
    // The element's own namespace URI, whatever prefix the file used for it.
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    // Character data directly inside the element, whitespace included; text inside child elements
    // goes to the children.
    QString text;
};

} // namespace

// The Windows executable's manifest: Windows reads it only when it is
// well-formed, and ignores an element outside its namespace, so both are
// checked along with every value.
class TestWindowsManifest : public QObject {
    Q_OBJECT

    QMultiHash<QString, Element> elements;

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(BRISKO_IDENTITY_DIR "/brisko-dodizo.manifest"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        // path and open grow and shrink together: each start tag pushes a name and an Element, and
        // each end tag pops both.
        QStringList path;
        QList<Element> open;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                path.append(reader.name().toString());
                // Attributes are taken at the start tag, before the reader moves on to the
                // element's content.
                open.append({reader.namespaceUri().toString(), reader.attributes(), QString()});
                break;
            case QXmlStreamReader::Characters:
                if (!open.isEmpty()) {
                    // Only the innermost open element takes the text. Whitespace between a
                    // parent's children therefore lands in the parent, and a leaf's text is kept
                    // untrimmed.
                    open.last().text += reader.text();
                }
                break;
            case QXmlStreamReader::EndElement:
                // The key is made when the element closes, e.g.
                // assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel. A
                // second element at the same path adds a second value instead of replacing the
                // first.
                elements.insert(path.join(QLatin1Char('/')), open.takeLast());
                path.removeLast();
                break;
            default:
                break;
            }
        }
        // The loop also ends on a parse error, because atEnd is then true, so a malformed file
        // shows up here.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    void manifest_declaresTheProgramsNeeds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("namespaceUri");
        // An attribute's name, or empty for the element's text.
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");

        const QString v1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
        const QString v3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
        const QString compatibility = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
        const QString settings2005 =
            QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");
        const QString settings2016 =
            QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
        const QString identity = QStringLiteral("assembly/assemblyIdentity");
        const QString commonControls =
            QStringLiteral("assembly/dependency/dependentAssembly/assemblyIdentity");
        const QString privileges = QStringLiteral(
            "assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");
        // Ends with a slash so that a setting's element name can be appended.
        const QString windowsSettings = QStringLiteral("assembly/application/windowsSettings/");

        // Each row holds a path, a namespace, an attribute name or empty, and the expected value,
        // all compared as exact strings.
        QTest::newRow("manifest version") << "assembly" << v1 << "manifestVersion"
                                          << "1.0";
        QTest::newRow("assembly version") << identity << v1 << "version"
                                          << "2.2.1.0";
        QTest::newRow("assembly name") << identity << v1 << "name"
                                       << "Brisko Dodizo.exe";
        QTest::newRow("assembly type") << identity << v1 << "type"
                                       << "win32";
        QTest::newRow("any processor") << identity << v1 << "processorArchitecture"
                                       << "*";
        QTest::newRow("Windows 10 and later")
            << "assembly/compatibility/application/supportedOS" << compatibility << "Id"
            << "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";
        QTest::newRow("execution level") << privileges << v3 << "level"
                                         << "asInvoker";
        QTest::newRow("UI access") << privileges << v3 << "uiAccess"
                                   << "False";
        QTest::newRow("common controls") << commonControls << v1 << "name"
                                         << "Microsoft.Windows.Common-Controls";
        QTest::newRow("common controls version") << commonControls << v1 << "version"
                                                 << "6.0.0.0";
        QTest::newRow("common controls type") << commonControls << v1 << "type"
                                              << "win32";
        QTest::newRow("common controls key") << commonControls << v1 << "publicKeyToken"
                                             << "6595b64144ccf1df";
        QTest::newRow("common controls processor")
            << commonControls << v1 << "processorArchitecture"
            << "*";
        QTest::newRow("common controls language") << commonControls << v1 << "language"
                                                  << "*";
        // This row and the two after it check element text, not an attribute, so the text must
        // match with no surrounding whitespace.
        QTest::newRow("DPI awareness, older") << windowsSettings + "dpiAware" << settings2005 << ""
                                              << "True/pm";
        QTest::newRow("DPI awareness, newer")
            << windowsSettings + "dpiAwareness" << settings2016 << ""
            << "permonitorv2,permonitor";
        QTest::newRow("long paths") << windowsSettings + "longPathAware" << settings2016 << ""
                                    << "true";
    }

    void manifest_declaresTheProgramsNeeds()
    {
        QFETCH(QString, path);
        QFETCH(QString, namespaceUri);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // Exactly one element at the path: a missing one gives 0 and a duplicate gives 2.
        QCOMPARE(elements.count(path), qsizetype(1));
        const Element element = elements.value(path);
        QCOMPARE(element.namespaceUri, namespaceUri);
        if (attribute.isEmpty()) {
            QCOMPARE(element.text, value);
        } else {
            // Checked before the value, because a missing attribute reads as empty; the message
            // names the attribute.
            QVERIFY2(element.attributes.hasAttribute(attribute), qPrintable(attribute));
            QCOMPARE(element.attributes.value(attribute).toString(), value);
        }
    }
};

QTEST_GUILESS_MAIN(TestWindowsManifest)
#include "tst_windows_manifest.moc"
