#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Service {

// A small blocking FTP client: download, upload, delete, rename, make a directory, a file's time
// stamp and size, and directory listings. Nothing in the game creates one; it stands ready for a
// caller that brings a server address and credentials.
//
// Safe by default: the control and data channels must be encrypted (explicit TLS) unless the
// caller sets plainFtp; every operation ends by a deadline and gives up on a transfer slower than
// a minimum speed; downloads and listings have size limits; names with CR, LF or NUL are refused
// before anything is sent. Every failure is logged and reported (false, or an empty optional);
// server text in lastError() and the log is made printable, and credentials that stand in a
// message (an address's user part, a USER, PASS or ACCT command) are masked, as is a password of
// 8 or more characters wherever a server echoes it.
//
// One operation at a time per object.
class FtpService {
public:
    // hostIP: "ftp://host" or "ftp://host:port", no trailing slash, no credentials in it.
    FtpService(std::string hostIP, std::string userName, std::string password);
    ~FtpService();
    FtpService(const FtpService&) = delete;
    FtpService& operator=(const FtpService&) = delete;

    // Unencrypted FTP, for servers that cannot speak TLS. Off: such servers are refused.
    bool plainFtp = false;
    // A certificate file to trust besides the system's (a server with its own certificate).
    std::string caFile;
    // Seconds to wait for the connection, and for each reply of the server.
    long connectTimeoutSeconds = 10;
    long responseTimeoutSeconds = 30;
    // The whole operation, connection and transfer included, ends after this many seconds.
    long operationTimeoutSeconds = 300;
    // A transfer slower than this many bytes a second for speedWindowSeconds on end is given up:
    // a server that trickles data would otherwise hold the caller until the deadline.
    long minimumBytesPerSecond = 1024;
    long speedWindowSeconds = 20;
    // Largest file a download takes, and largest listing in bytes and in entries.
    long long maxDownloadBytes = 64ll << 20;
    std::size_t maxListingBytes = 16u << 20;
    std::size_t maxListingEntries = 100000;
    // Bytes per block when copying files.
    int bufferSize = 2048;

    // Copies the remote file into localFile. The old content stays unless the transfer ended
    // without fault and, where the server tells the size (its SIZE answer, or the byte count in
    // the reply that opens the transfer), exactly that many bytes arrived. A server that tells no
    // size and ends the transfer early cannot be told apart from a whole file.
    bool download(std::string_view remoteFile, const std::string& localFile);
    // Copies the existing localFile to the server and waits for the server's confirmation.
    bool upload(std::string_view remoteFile, const std::string& localFile);
    // RMD when isDirectory, else DELE (delete is a keyword here).
    bool deleteFile(std::string_view path, bool isDirectory);
    bool rename(std::string_view currentFileNameAndPath, std::string_view newFileName);
    bool createDirectory(std::string_view newDirectory);
    // The server's MDTM answer (YYYYMMDDhhmmss, UTC) and SIZE answer (bytes, decimal).
    std::optional<std::string> getFileCreatedDateTime(std::string_view fileName);
    std::optional<std::string> getFileSize(std::string_view fileName);
    // The names (NLST) or the server's detailed lines (LIST), followed by one empty entry; an
    // empty directory gives just that entry.
    std::optional<std::vector<std::string>> directoryListSimple(std::string_view directory);
    std::optional<std::vector<std::string>> directoryListDetailed(std::string_view directory);

    // The failure text of the last operation, empty after a success.
    const std::string& lastError() const { return lastError_; }

    // A name that may go into an FTP command: no CR, LF or NUL.
    static bool IsSafeName(std::string_view name);
    // The text with the credentials masked where they stand: the user part of an address
    // ("ftp://***@host") and the argument of a USER, PASS or ACCT command, up to the line's end.
    static std::string MaskCredentials(std::string_view text);

private:
    struct Request;
    bool Fail(std::string_view operation, std::string_view path, std::string_view reason);
    // A message fit for the log: printable, credentials masked.
    std::string Sanitized(std::string_view text) const;
    std::optional<std::string> BaseUrl(std::string_view operation, std::string_view path);
    bool Prepare(Request& request, const std::string& url);
    bool Perform(Request& request, std::string_view operation, std::string_view path);
    // A command without data transfer; its reply comes back in reply.
    bool Command(std::string_view operation, std::string_view path, const std::vector<std::string>& commands,
                 std::string* reply);
    std::optional<std::string> Query(std::string_view operation, std::string_view verb, std::string_view fileName);
    std::optional<std::vector<std::string>> List(std::string_view operation, std::string_view directory, bool namesOnly);

    std::string host;
    std::string user;
    std::string pass;
    std::string lastError_;
};

}  // namespace Service
