// The chat's own texts and the markup of its log lines, in one place. They are fixed Polish
// texts, not language texts.
#pragma once

#include <QString>
#include <QStringList>

namespace zembrax::chat {

// Carries its "#", because IRC commands such as JOIN take the channel name in this form.
inline const QString kChannel = QStringLiteral("#zembrax");

// The log's first lines, as one piece: the italic grey spans the first two.
inline const QString kOpening =
    QStringLiteral("<FONT COLOR=#BCBCBC><I>Pogaw 1.0 dla Zembrax 1.6 ....<BR>"
                   "Wpisz /help w dowolnej chwili, aby zobaczyć dostępne komendy.<BR></I>"
                   "-----------<BR>"
                   "<BR>");

// Shows as " -!- " with blue dashes. The blanks at both ends belong to the mark, so that text
// appended to it stands apart.
inline const QString kSystemMark =
    QStringLiteral(" <font color=#0000FF>-</font>!<font color=#0000FF>-</font> ");
// The brackets are character references, because a bare "<" would open a tag in rich text. With
// kTalkClose after the speaker "ola", the log shows "<ola> ".
inline const QString kTalkOpen = QStringLiteral("  <font color=#696969>&lt;</FONT>");
inline const QString kTalkClose = QStringLiteral("<font color=#696969>&gt;</FONT> ");
inline const QString kLineEnd = QStringLiteral("<BR>");

// Ends in a blank so that a figure can follow directly.
inline const QString kCounterOnline = QStringLiteral("Użytkowników on - line : ");
inline const QString kCounterInChat = QStringLiteral("Użytkowników na czacie : ");

inline const QString kConnected = QStringLiteral("Połączono z serwerem rozmów...");
inline const QString kMembers = QStringLiteral("Użytkownicy na kanale : ");
inline const QString kMembersTotal = QStringLiteral(", w sumie : ");
// The blanks are on the inner sides: between this and kMemberClose, "ola" shows as "[ ola ]".
inline const QString kMemberOpen = QStringLiteral("<font color=#696969>[</FONT> ");
inline const QString kMemberClose = QStringLiteral(" <font color=#696969>]</FONT>");
// What replaces "%1" becomes part of the markup, so a nickname has to be escaped before it is
// filled in. The same holds for the patterns below.
inline const QString kJoined = QStringLiteral("<FONT COLOR=\"#00E8C5\">%1</FONT> wszedł na czat");
inline const QString kParted = QStringLiteral("<FONT COLOR=00C6A8>%1</FONT> opuścił nasz czat");
inline const QString kQuit = QStringLiteral("<FONT COLOR=#00C6A8>%1</FONT> opuścił nasz czat");
inline const QString kKicked =
    QStringLiteral("<FONT COLOR=#00C6A8>%1</FONT> został wyrzucony z czata");
inline const QString kYouWereKicked =
    QStringLiteral("Zostałeś wyproszony z kanały rozmów przez %1 . Możesz wejść tam ponownie, "
                   "lecz uważaj na to, co mówisz.");
// Both places need to be filled in one call, arg(old, new). With arg(old).arg(new), an old
// nickname that itself contains "%2" would have that piece replaced too.
inline const QString kNickChanged = QStringLiteral(
    "Użytkownik <FONT COLOR=#00C6A8>%1</FONT> zmienił nick na <FONT COLOR=#00E8C5>%2</FONT>");
inline const QString kOwnNickChanged =
    QStringLiteral("Zmieniłeś nick na <FONT COLOR=#00E8C5>%1</FONT>");
inline const QString kNickInUse =
    QStringLiteral("<FONT COLOR=\"#00E8C5\">%1</FONT> - jest już taki nick. Proszę wybrać inny.");
inline const QString kTopic = QStringLiteral("Aktualny temat to \"<FONT COLOR=WHITE>%1</FONT>\"");
inline const QString kError = QStringLiteral("Błąd : %1");
inline const QString kOwnSpeaker = QStringLiteral("<FONT COLOR=WHITE>%1</FONT>");
inline const QString kMentioningSpeaker = QStringLiteral("<FONT COLOR=Yellow>%1</FONT>");

inline const QString kServiceOffQuestion = QStringLiteral(
    "Usługa czatu jest aktualnie wyłączona. Czy chcesz ją teraz włączyć i móc rozmawiać z "
    "innymi ?");
inline const QString kQuestionCaption = QStringLiteral("Pytanie");
inline const QString kSend = QStringLiteral("Wyślij");

// The empty first and last entries set the block apart. No entry contains "<", ">" or "&", so
// escaping leaves them unchanged.
inline const QStringList kHelp = {
    QString(),
    QStringLiteral("------------------------------------------------------------"),
    QStringLiteral("Dostępne komendy : "),
    QStringLiteral("/names  - pokazuje listę użytkowników aktualnie on-line"),
    QStringLiteral("/nick nowy_nick   - zminia Twój dotychczasowy nick na nowy_nick"),
    QStringLiteral("/altnick nowy-Nick  zminia Twój dotychczasowy alternatywny nick na nowy-Nick"),
    QStringLiteral("/help  - ta pomoc"),
    QStringLiteral("------------------------------------------------------------"),
    QString(),
};

// The commands, recognised on the typed text with A-Z in lower case.
inline const QString kNamesCommand = QStringLiteral("/names");
inline const QString kHelpCommand = QStringLiteral("/help");
// The closing blank is part of the command: "/nick ola" begins with it and leaves "ola" after six
// characters, while "/nick" alone and "/nickname" do not begin with it.
inline const QString kNickCommand = QStringLiteral("/nick ");
inline const QString kAltNickCommand = QStringLiteral("/altnick ");

} // namespace zembrax::chat
