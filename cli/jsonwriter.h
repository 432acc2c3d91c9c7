// The JSON that zembrax-cli prints, written directly into bytes: building a QJsonObject for every
// one of tens of thousands of files or results costs ten times more than what they come from.
// The caller writes a well-formed sequence (a key before each value inside an object).
#pragma once

#include <QByteArray>
#include <QString>

namespace zembrax::cli {

class JsonWriter final
{
public:
    [[nodiscard]] QByteArray &bytes() { return m_out; }

    void key(const char *name);
    // A string in UTF-8, with quotes, backslashes and control characters escaped.
    void text(const QString &value);
    void number(qint64 value);
    void boolean(bool value);
    void null();
    // An object ('{' '}') or an array ('[' ']').
    void begin(char bracket);
    void end(char bracket);

private:
    void separate();

    QByteArray m_out;
    bool m_first = true; // the next value needs no comma
};

} // namespace zembrax::cli
