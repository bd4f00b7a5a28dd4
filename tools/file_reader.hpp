#pragma once
// A file read as a stream that keeps why reading stopped. The standard file
// streams either throw on a read error (a folder named as a file) or end as
// if the file ended, which would judge a folder as an empty test.

#include <array>
#include <optional>
#include <streambuf>
#include <string>

namespace tools {

class FileReader : public std::streambuf {
public:
    // Opens `name`; "-" is standard input.
    explicit FileReader(const std::string& name);
    ~FileReader() override;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // "cannot read NAME: <the system's reason>" once opening or a read has
    // failed; nothing while every read has succeeded.
    const std::optional<std::string>& trouble() const { return trouble_; }

protected:
    int_type underflow() override;

private:
    std::string name_;
    int descriptor_ = -1;
    std::optional<std::string> trouble_;
    std::array<char, 1 << 16> buffer_{};
};

// The whole file, or why it cannot be read.
struct FileText {
    std::string text;
    std::optional<std::string> trouble;
};
FileText read_whole(const std::string& name);

}  // namespace tools
