#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A kind of file the program reads or writes, as the file dialogs offer it.
// A dialog's filter names registered types by their Name; the dialog then
// lists the files whose names end in one of the type's extensions.
//
// Usage:
//     FileType preset;
//     preset.SetName(QStringLiteral("application/preset"));
//     preset.SetExtensions(QStringLiteral(".preset"));
//     preset.Register();
//     dialog.SetFilter(preset);      // or dialog.SetFilter(preset.FilterText())
class FileType {
public:
    QString Name() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }

    // Every extension with its leading dot, separated by ";" without blanks:
    // ".txt;.text".
    QString Extensions() const { return m_extensions; }
    void SetExtensions(const QString &extensions) { m_extensions = extensions; }

    // Carried as data only; the dialogs use the name and the extensions.
    QString MacType() const { return m_macType; }
    void SetMacType(const QString &code) { m_macType = code; }
    QString MacCreator() const { return m_macCreator; }
    void SetMacCreator(const QString &code) { m_macCreator = code; }
    QString MIMEType() const { return m_mimeType; }
    void SetMIMEType(const QString &mimeType) { m_mimeType = mimeType; }
    bool Imported() const { return m_imported; }
    void SetImported(bool imported) { m_imported = imported; }
    QString ConformsTo() const { return m_conformsTo; }
    void SetConformsTo(const QString &identifiers) { m_conformsTo = identifiers; }
    QString UTI() const { return m_uti; }
    void SetUTI(const QString &identifier) { m_uti = identifier; }

    // The extensions as a list, each with its leading dot; blanks and empty
    // entries are dropped.
    QStringList ExtensionList() const;

    // True when the file name ends in one of the extensions, ignoring case.
    bool Matches(const QString &fileName) const;

    // Makes the type known under its name, replacing a type registered
    // before under the same name.
    void Register() const;
    bool IsRegistered() const;

    // The type as a dialog filter: registers the type when it is not
    // registered yet and returns its name.
    QString FilterText() const;

    // The registered type of that name, if any.
    static std::optional<FileType> Registered(const QString &name);

    // Turns a dialog filter (registered names separated by ";") into
    // dialog name filters such as "text/plain (*.txt *.text)". A name that
    // is not registered is kept as it stands, so a plain pattern filter
    // ("*.txt") still works.
    static QStringList NameFilters(const QString &filterText);

private:
    QString m_name;
    QString m_extensions;
    QString m_macType;
    QString m_macCreator;
    QString m_mimeType;
    bool m_imported = false;
    QString m_conformsTo;
    QString m_uti;
};
