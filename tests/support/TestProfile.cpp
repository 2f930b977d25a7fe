/*
 * Composes a profile's INI file and database configuration as text in memory, then makes the
 * folders and writes the bytes through one owner-only writer. The only state is the folder path,
 * so either file can be written without the other. Every failure comes back as false with a reason
 * in error.
 */
#include "tests/support/TestProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"

namespace testsupport {

namespace test_profile {

// Makes one level only, so the parent must exist. A folder already there is accepted and keeps its
// mode; 0700 applies just to a new one.
bool MakeFolder(const std::string &path, std::string &error) {
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat st;
        if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
        error = path + " is not a folder";
        return false;
    }
    error = "cannot make " + path + ": " + std::strerror(errno);
    return false;
}

// Writes the bytes to a file its owner alone may read, whatever mode a file there had.
bool WriteOwnerOnly(const std::string &path, const std::string &bytes, std::string &error) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, so a
    // link's target is not overwritten.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // The mode given to open counts only for a file it creates; this narrows an existing one
    // before any byte is written.
    bool ok = fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take fewer bytes than asked: of 10 bytes with 4 taken, the next round starts
        // at byte 4 with 6 left.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as failure, or the loop could go on for ever.
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on closing, so this result counts too.
    if (close(fd) != 0)
        ok = false;
    if (!ok)
        error = "cannot write " + path + ": " + std::strerror(errno);
    return ok;
}

// Escapes text for an attribute in double quotes, which is why an apostrophe may stay. One pass
// over the input keeps the ampersands it adds from being escaped again.
std::string Attribute(const std::string &text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace test_profile

std::string TestProfile::Scramble(const std::string &plain) {
    PwCrypt crypt(40);
    ZTString out;
    // Failure is told by an empty string, which WriteIni recognises because it never passes an
    // empty text here.
    if (crypt.Encrypt(ZTString(plain.c_str()), out) != 0)
        return std::string();
    return std::string(out.GetText(), static_cast<size_t>(out.GetLength()));
}

bool TestProfile::WriteIni(const std::string &user, const std::string &password,
                           const std::vector<ProfileIniValue> &more, std::string &error) const {
    using namespace test_profile;
    // An empty credential is not scrambled; its key is written with nothing after the equals sign.
    const std::string scrambledUser = user.empty() ? std::string() : Scramble(user);
    const std::string scrambledPassword = password.empty() ? std::string() : Scramble(password);
    if ((!user.empty() && scrambledUser.empty()) || (!password.empty() && scrambledPassword.empty())) {
        error = "the credentials cannot be scrambled";
        return false;
    }
    // Sections in the order they first appear, "General" first, lines ended by CR LF.
    std::vector<std::pair<std::string, std::string>> sections = {
        {"General", "DBUser=" + scrambledUser + "\r\nDBPassword=" + scrambledPassword + "\r\n"}};
    for (const ProfileIniValue &v : more) {
        auto it = std::find_if(sections.begin(), sections.end(), [&](const auto &s) { return s.first == v.section; });
        // insert may move the vector's storage, so the iterator it returns is the one to use.
        if (it == sections.end())
            it = sections.insert(sections.end(), {v.section, std::string()});
        // Lines are appended as given: values for sections A, B, A give A two lines and B one, a
        // "General" value follows the credentials, and a repeated key stays twice.
        it->second += v.key + "=" + v.value + "\r\n";
    }
    std::string bytes;
    for (const auto &[name, lines] : sections)
        bytes += "[" + name + "]\r\n" + lines;
    // The parent folder comes before CS, and the first failure stops the chain, leaving its reason
    // in error.
    return MakeFolder(m_folder, error) && MakeFolder(m_folder + "/CS", error) &&
           WriteOwnerOnly(IniFile(), bytes, error);
}

bool TestProfile::WriteDatabaseConfig(const std::vector<ProfileDatabase> &databases, std::string &error) const {
    using test_profile::Attribute;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vesk-db-config version=\"1\">\n";
    for (const ProfileDatabase &d : databases) {
        xml += "  <datasource type=\"test\" name=\"" + Attribute(d.name) + "\">\n";
        if (!d.serviceUrl.empty())
            xml += "    <service url=\"" + Attribute(d.serviceUrl) + "\"/>\n";
        // The sso flag is written only as part of this element, so without an authUrl it leaves no
        // trace in the file.
        if (!d.authUrl.empty())
            xml += "    <auth url=\"" + Attribute(d.authUrl) + "\" sso=\"" + (d.sso ? "true" : "false") + "\"/>\n";
        xml += "    <db-access type=\"" + Attribute(d.type) + "\" name=\"" + Attribute(d.name) + "\" display-name=\"" +
               Attribute(d.name) + "\" driver=\"" + Attribute(d.driver) + "\" url=\"" + Attribute(d.url) + "\"/>\n";
        if (!d.vfsName.empty())
            xml += "    <vfs-access name=\"" + Attribute(d.vfsName) + "\"/>\n";
        xml += "  </datasource>\n";
    }
    xml += "</vesk-db-config>\n";
    // The file lies directly in the profile folder, so CS is not needed here.
    return test_profile::MakeFolder(m_folder, error) && test_profile::WriteOwnerOnly(DatabaseConfigFile(), xml, error);
}

} // namespace testsupport
