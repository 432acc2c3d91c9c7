// zembrax-publish-update: puts an update on the stand-in's maker's server, as the maker would
// publish one. Each file is copied into the server's data folder under files/, described in the
// update list (md5, sha256, address, size, date, changes, crc) with the list's information
// section last, which carries the list's serial, and the list is signed with the given Ed25519
// key; the main program's list (config.cfg) and the updater's (beta/config.cfg) are the same.
//
//   zembrax-publish-update DATA_FOLDER SIGNING_KEY.pem SERVER_ADDRESS [--serial N]
//                          [--file SECTION PATH CHANGES]...
//
// A file is published under its own name (the last part of PATH), which must be SECTION or
// SECTION and "_". CHANGES is UTF-8 and goes into the list as Windows-1250. The programs refuse a
// list whose serial is below one they accepted before; without --serial it is the time of
// publishing in seconds since 1970, so that each publication follows the one before.
#include "messagedigest.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One --file group of the command line; changes is still UTF-8 here and is converted when the list
// is written.
struct PublishedFile
{
    std::string section;
    fs::path path;
    std::string changes;
};

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The test is on the input stream, which is in a failed state if the file could not be opened.
    // An empty file sets the fail bit on the output stream instead, so it is returned as an empty
    // string.
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return bytes.str();
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    // A new data folder has no files or beta folder yet; for folders that exist this does nothing.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string toCp1250(const std::string &utf8)
{
    // With TRANSLIT, a character that Windows-1250 lacks is replaced by a similar one where iconv
    // knows one, rather than failing the conversion.
    iconv_t converter = iconv_open("CP1250//TRANSLIT", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no UTF-8 to CP1250 conversion");
    std::string in = utf8;
    // Twice the input plus 4 leaves room for replacements longer than the original. iconv moves
    // the pointers and lowers outLeft, so the unused rest is cut off afterwards: "żółw" is 7 bytes
    // in UTF-8, gets a buffer of 18, leaves 14 and comes out as 4 bytes.
    std::string out(in.size() * 2 + 4, '\0');
    char *inPointer = in.data();
    char *outPointer = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    // Closed before the result is checked, so that the throw below does not leak the converter.
    iconv_close(converter);
    if (result == static_cast<size_t>(-1))
        throw std::runtime_error("changes not convertible: " + utf8);
    out.resize(out.size() - outLeft);
    return out;
}

std::string md5Hex(const std::string &bytes)
{
    zembrax::torrent::TMD5 md5;
    md5.TransformString(bytes);
    md5.Complete();
    return md5.DigestHex();
}

std::string sha256Hex(const std::string &bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t length = 0;
    if (EVP_Q_digest(nullptr, "SHA256", nullptr, bytes.data(), bytes.size(), digest, &length) != 1)
        throw std::runtime_error("cannot compute SHA-256");
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    char text[16];
    // The date is in the machine's local time zone; its ten characters and the final zero fit in
    // the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

// Returns the raw 64-byte signature, not a text form of it. The message is signed in one call with
// no digest named, as Ed25519 requires, since it does its own hashing.
std::string sign(const std::string &message, const fs::path &keyPath)
{
    FILE *keyFile = std::fopen(keyPath.c_str(), "r");
    if (!keyFile)
        throw std::runtime_error("cannot read " + keyPath.string());
    EVP_PKEY *key = PEM_read_PrivateKey(keyFile, nullptr, nullptr, nullptr);
    std::fclose(keyFile);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    std::string signature(64, '\0');
    size_t length = signature.size();
    // The chain stops at the first failure, so a key that could not be read or a missing context
    // is never used. The result is kept in a flag so that both objects are freed before the throw;
    // the two free functions accept null.
    const bool signedOk =
        key && context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                       reinterpret_cast<const unsigned char *>(message.data()),
                       message.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    // A key of another type may sign as well, but a length other than 64 is refused.
    if (!signedOk || length != signature.size())
        throw std::runtime_error("cannot sign with " + keyPath.string() + " (an Ed25519 key?)");
    return signature;
}

int publish(const fs::path &data, const fs::path &key, std::string server, std::int64_t serial,
            const std::vector<PublishedFile> &files)
{
    if (server.empty() || server.back() != '/')
        server += '/';
    std::string list;
    for (const PublishedFile &file : files) {
        const std::string name = file.path.filename().string();
        if (name != file.section && name != file.section + "_")
            throw std::runtime_error(name + " is no download name of section " + file.section);
        const std::string bytes = readFile(file.path);
        writeFile(data / "files" / name, bytes);
        const std::string md5 = md5Hex(bytes);
        list += "[" + file.section + "]\r\nmd5=" + md5 + "\r\nsha256=" + sha256Hex(bytes) +
                "\r\nurl=" + server + "files/" + name + "\r\nsize=" + std::to_string(bytes.size()) +
                "\r\ndata=" + today() + "\r\nzmiany=" + toCp1250(file.changes) + "\r\ncrc=" + md5 +
                "\r\n\r\n";
    }
    list += "[informacje]\r\nopis=" + toCp1250("Aktualizacja programu Zembrax") +
            "\r\nserial=" + std::to_string(serial) + "\r\n";
    const std::string signature = sign(list, key);
    for (const fs::path &listPath : {data / "config.cfg", data / "beta" / "config.cfg"}) {
        writeFile(listPath, list);
        writeFile(listPath.string() + ".sig", signature);
    }
    return 0;
}

// A serial as the programs read it: a whole number, not negative.
std::optional<std::int64_t> serialOf(const std::string &text)
{
    std::int64_t serial = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), serial);
    if (error != std::errc() || end != text.data() + text.size() || serial < 0)
        return std::nullopt;
    return serial;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) {
        std::cerr << "usage: zembrax-publish-update DATA_FOLDER SIGNING_KEY.pem SERVER_ADDRESS "
                     "[--serial N] [--file SECTION PATH CHANGES]...\n";
        return 2;
    }
    std::int64_t serial = std::time(nullptr);
    std::vector<PublishedFile> files;
    for (size_t i = 3; i < arguments.size();) {
        if (arguments[i] == "--serial" && i + 1 < arguments.size()) {
            const std::optional<std::int64_t> given = serialOf(arguments[i + 1]);
            if (!given) {
                std::cerr << "zembrax-publish-update: a serial is a whole number\n";
                return 2;
            }
            serial = *given;
            i += 2;
        } else if (arguments[i] == "--file" && i + 3 < arguments.size()) {
            files.push_back({arguments[i + 1], arguments[i + 2], arguments[i + 3]});
            i += 4;
        } else {
            std::cerr << "zembrax-publish-update: expected --serial N or --file SECTION PATH "
                         "CHANGES\n";
            return 2;
        }
    }
    try {
        return publish(arguments[0], arguments[1], arguments[2], serial, files);
    } catch (const std::exception &error) {
        std::cerr << "zembrax-publish-update: " << error.what() << '\n';
        return 1;
    }
}
