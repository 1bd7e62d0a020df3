#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// Reading or writing an ini file failed: the file exists but cannot be read, or
// it cannot be written, or a value cannot be held in Shift-JIS.
class IniFileError : public std::runtime_error {
public:
    explicit IniFileError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// An ini file with the Windows profile rules: section and key names compare
// without regard to case and surrounding blanks, the first matching section and
// key win, lines starting with ";" are comments, a value enclosed in matching
// quotes reads without them. The file is Shift-JIS with CR LF line ends.
//
// The file is read once, when the object is made; a missing file reads as empty,
// an existing file that cannot be read raises IniFileError. Every write goes to
// disk at once through a temporary file renamed into place, so a crash never
// leaves a half-written file. Lines that are not touched are written back byte
// for byte, comments and order included.
class IniFile {
public:
    explicit IniFile(const QString& fileName);

    const QString& fileName() const { return fileName_; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // Decimal, or hexadecimal written "0x1F" or "$1F"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer value other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);  // "1" or "0"

    QStringList readSection(const QString& section) const;        // key names in file order
    QStringList readSections() const;                             // section names in file order
    QStringList readSectionValues(const QString& section) const;  // "name=value" in file order
    bool sectionExists(const QString& section) const;             // the section holds a key
    bool valueExists(const QString& section, const QString& key) const;

    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Makes the changes with one write of the file: when one of them fails,
    // none reaches the file or this object, and the error goes on.
    void update(const std::function<void(IniFile&)>& changes);

private:
    enum class LineKind { Other, Comment, Section, Entry };
    struct Line {
        QByteArray raw;  // the bytes as they stand in the file
        LineKind kind = LineKind::Other;
        QString name;    // section name or key, trimmed
        QString value;   // value of an entry, trimmed
    };
    struct Range {
        qsizetype header = -1;  // index of the section line; -1: no such section
        qsizetype end = 0;      // one past the section's last line
    };

    static Line parseLine(const QByteArray& raw);
    static QByteArray encodeLine(const QString& text);
    Range findSection(const QString& section) const;
    qsizetype findKey(const Range& range, const QString& key) const;
    // The line of each key of the section that reads: its first entry.
    std::vector<qsizetype> firstEntries(const QString& section) const;
    void save() const;
    // Saves (inside update(), at its end); on failure the content before the
    // change comes back and the error goes on.
    void saveOrRestore(const std::vector<Line>& before);

    QString fileName_;
    std::vector<Line> lines_;
    bool inUpdate_ = false;  // changes wait for the end of update()
};
