/*
 * Keeps an ini file as a vector of parsed lines, each holding its original bytes plus its kind,
 * trimmed name and value. The constructor reads and parses every line once. Reads search that
 * vector. Writes change it and then call saveOrRestore, which rewrites the whole file from the raw
 * bytes and, on failure, puts back the copy taken before the change. update sets inUpdate_ so that
 * writes made inside it skip saving and one save happens at its end. Only the lines a write
 * touches get new bytes, encoded to Shift-JIS through encodeLine.
 */
#include "platform/IniFile.h"

#include "platform/Cp932Codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Names match after trimming and without regard to case, so " Key " and "key" are the same.
bool sameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Strips one pair of matching outer quotes: "a" and 'a' both read as a, while "a' and a single
// quote character stay unchanged.
QString unquoted(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

IniFileError::IniFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

IniFile::IniFile(const QString& fileName) : fileName_(fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) return;
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw IniFileError(QStringLiteral("設定ファイル %1 を読み込めません。%2").arg(fileName, file.errorString()));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IniFileError(QStringLiteral("設定ファイル %1 を読み込めません。%2").arg(fileName, file.errorString()));
    QList<QByteArray> rawLines = content.split('\n');
    // Splitting "a=1\r\nb=2\r\n" on LF gives "a=1\r", "b=2\r" and an empty tail; dropping the tail
    // keeps save from adding a blank line at the end.
    if (!rawLines.isEmpty() && rawLines.back().isEmpty()) rawLines.removeLast();
    lines_.reserve(rawLines.size());
    for (QByteArray& raw : rawLines) {
        // The CR of a CR LF end is cut here and added back by save, so a file with LF-only ends is
        // written back with CR LF.
        if (raw.endsWith('\r')) raw.chop(1);
        lines_.push_back(parseLine(raw));
    }
}

IniFile::Line IniFile::parseLine(const QByteArray& raw) {
    Line line;
    line.raw = raw;
    // A line that is not valid Shift-JIS is read as well as it can be and kept
    // byte for byte unless it is rewritten.
    QString text;
    try {
        text = Cp932::decode(raw);
    } catch (const Cp932::ConversionError&) {
        text = Cp932::decodeLenient(raw);
    }
    const QString trimmed = text.trimmed();
    // The checks run in this order, so ";a=b" is a comment and "[x]=1" is a section; a line with
    // none of these marks, such as a blank one, stays Other.
    if (trimmed.startsWith(u';')) {
        line.kind = LineKind::Comment;
    } else if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.kind = LineKind::Section;
        // Without a closing bracket the rest of the line is the name, so "[abc" gives "abc";
        // anything after "]" is ignored.
        line.name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
    } else if (const qsizetype eq = text.indexOf(u'='); eq >= 0) {
        line.kind = LineKind::Entry;
        line.name = text.left(eq).trimmed();
        line.value = text.mid(eq + 1).trimmed();
    }
    return line;
}

QByteArray IniFile::encodeLine(const QString& text) {
    try {
        return Cp932::encode(text);
    } catch (const Cp932::ConversionError& e) {
        throw IniFileError(QStringLiteral("設定ファイルに書き込めない文字があります: %1").arg(e.offending()));
    }
}

IniFile::Range IniFile::findSection(const QString& section) const {
    Range range;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        // The first matching header wins; later sections of the same name are never reached
        // through findSection.
        if (lines_[i].kind == LineKind::Section && sameName(lines_[i].name, section)) {
            range.header = i;
            break;
        }
    }
    if (range.header < 0) return range;
    range.end = range.header + 1;
    while (range.end < qsizetype(lines_.size()) && lines_[range.end].kind != LineKind::Section) ++range.end;
    return range;
}

qsizetype IniFile::findKey(const Range& range, const QString& key) const {
    if (range.header < 0 || key.trimmed().isEmpty()) return -1;
    for (qsizetype i = range.header + 1; i < range.end; ++i)
        if (lines_[i].kind == LineKind::Entry && sameName(lines_[i].name, key)) return i;
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const qsizetype i = findKey(findSection(section), key);
    return i < 0 ? defaultValue : unquoted(lines_[i].value);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    QString text = readString(section, key);
    int base = 10;
    // The size > 2 test keeps a bare "0x" from becoming an empty hex number. For example, "0x1F"
    // and "$1F" give 31, "1F" fails in base 10, and a missing key reads "" and fails too, so the
    // default comes back.
    if (text.size() > 2 && text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        text = text.mid(2);
        base = 16;
    } else if (text.startsWith(u'$')) {
        text = text.mid(1);
        base = 16;
    }
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        throw IniFileError(QStringLiteral("設定ファイル %1 への書き込みにセクション名またはキー名がありません。").arg(fileName_));
    // A line break, or a name that would read back as another line's kind, would
    // change what the file says: such a write is refused.
    const auto breaks = [](const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); };
    if (breaks(section) || breaks(key) || breaks(value) || section.contains(u']') || key.contains(u'=') ||
        key.trimmed().startsWith(u';') || key.trimmed().startsWith(u'['))
        throw IniFileError(QStringLiteral("設定ファイル %1 に書き込めない名前または値です: [%2] %3").arg(fileName_, section, key));
    Line entry;
    entry.kind = LineKind::Entry;
    entry.value = value.trimmed();
    // A copy of every line is taken before any change, for saveOrRestore to put back if saving
    // fails.
    const std::vector<Line> before = lines_;
    const Range range = findSection(section);
    if (range.header < 0) {
        Line header;
        header.kind = LineKind::Section;
        header.name = section.trimmed();
        // In each branch encodeLine runs before lines_ changes, so a character Shift-JIS cannot
        // hold raises IniFileError and leaves the object as it was.
        header.raw = encodeLine(QStringLiteral("[%1]").arg(header.name));
        entry.name = key.trimmed();
        // The raw line keeps the value as given while entry.value is trimmed; parseLine trims on
        // reading, so the two agree.
        entry.raw = encodeLine(entry.name + u'=' + value);
        lines_.push_back(header);
        lines_.push_back(entry);
    } else if (const qsizetype i = findKey(range, key); i >= 0) {
        entry.name = lines_[i].name;  // the stored spelling of the key stays
        entry.raw = encodeLine(entry.name + u'=' + value);
        // Only the first matching entry changes; later duplicates keep their lines.
        lines_[i] = entry;
    } else {
        entry.name = key.trimmed();
        entry.raw = encodeLine(entry.name + u'=' + value);
        // After the section's last non-blank line, so blank lines before the
        // next section stay where they are.
        qsizetype at = range.end;
        while (at > range.header + 1 && lines_[at - 1].raw.trimmed().isEmpty()) --at;
        // Example: the header at 0, "a=1" at 1, a blank line at 2 and the next header at 3 give
        // end 3. The loop stops at 2, so the new key goes in between "a=1" and the blank line.
        // Comment lines count as non-blank.
        lines_.insert(lines_.begin() + at, entry);
    }
    saveOrRestore(before);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::vector<qsizetype> IniFile::firstEntries(const QString& section) const {
    std::vector<qsizetype> entries;
    QStringList keys;
    const Range range = findSection(section);
    if (range.header < 0) return entries;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const Line& line = lines_[i];
        // Entries with an empty name are skipped, and only the first entry of a key, compared
        // without case, is kept, which is the one readString finds.
        if (line.kind != LineKind::Entry || line.name.isEmpty()) continue;
        if (keys.contains(line.name, Qt::CaseInsensitive)) continue;
        keys << line.name;
        entries.push_back(i);
    }
    return entries;
}

QStringList IniFile::readSection(const QString& section) const {
    QStringList keys;
    for (const qsizetype i : firstEntries(section)) keys << lines_[i].name;
    return keys;
}

QStringList IniFile::readSections() const {
    QStringList sections;
    // A duplicate header shows once, with the spelling of its first occurrence.
    for (const Line& line : lines_)
        if (line.kind == LineKind::Section && !sections.contains(line.name, Qt::CaseInsensitive)) sections << line.name;
    return sections;
}

QStringList IniFile::readSectionValues(const QString& section) const {
    QStringList values;
    for (const qsizetype i : firstEntries(section)) values << lines_[i].name + u'=' + unquoted(lines_[i].value);
    return values;
}

// A header with no named entry under it counts as missing here, though writeString still adds keys
// under that header instead of making a new one.
bool IniFile::sectionExists(const QString& section) const { return !readSection(section).isEmpty(); }

bool IniFile::valueExists(const QString& section, const QString& key) const {
    return findKey(findSection(section), key) >= 0;
}

void IniFile::eraseSection(const QString& section) {
    const Range range = findSection(section);
    if (range.header < 0) return;
    const std::vector<Line> before = lines_;
    // Removes the first matching section from its header up to the next header, comments and blank
    // lines included; a later section of the same name stays.
    lines_.erase(lines_.begin() + range.header, lines_.begin() + range.end);
    saveOrRestore(before);
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    const qsizetype i = findKey(findSection(section), key);
    if (i < 0) return;
    const std::vector<Line> before = lines_;
    lines_.erase(lines_.begin() + i);
    saveOrRestore(before);
}

void IniFile::update(const std::function<void(IniFile&)>& changes) {
    // A nested update only runs its changes; the outer call owns the snapshot and the single save.
    if (inUpdate_) return changes(*this);
    const std::vector<Line> before = lines_;
    inUpdate_ = true;
    try {
        changes(*this);
    } catch (...) {
        inUpdate_ = false;
        // When a change fails, lines_ goes back to the snapshot before the error goes on; nothing
        // has been saved yet, because inUpdate_ held the saves back.
        lines_ = before;
        throw;
    }
    inUpdate_ = false;
    saveOrRestore(before);
}

void IniFile::saveOrRestore(const std::vector<Line>& before) {
    // Inside update a change stays in memory only; update's own final call saves it.
    if (inUpdate_) return;
    try {
        save();
    } catch (...) {
        lines_ = before;
        throw;
    }
}

void IniFile::save() const {
    QByteArray content;
    // Every line, edited or not, is written from its raw bytes followed by CR LF, so the file
    // always ends with a line end.
    for (const Line& line : lines_) content += line.raw + "\r\n";
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw IniFileError(QStringLiteral("設定ファイル %1 に書き込めません。%2").arg(fileName_, file.errorString()));
}
