/*
 * Feeds a stream from a descriptor, one buffer at a time. The stream shows a failed open or read
 * only as its end, so the reason is kept in trouble_ for the caller to ask for afterwards, as
 * read_whole does.
 */
#include "tools/file_reader.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>

namespace tools {

namespace {

std::string cannot_read(const std::string& name, int error) {
    return "cannot read " + name + ": " + std::strerror(error);
}

}  // namespace

FileReader::FileReader(const std::string& name) : name_(name) {
    descriptor_ = name == "-" ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) trouble_ = cannot_read(name, errno);
}

FileReader::~FileReader() {
    if (descriptor_ > STDIN_FILENO) close(descriptor_);
}

FileReader::int_type FileReader::underflow() {
    if (trouble_ || descriptor_ < 0) return traits_type::eof();
    ssize_t got;
    // A signal can interrupt read before any byte arrives; that is retried, not reported.
    do got = read(descriptor_, buffer_.data(), buffer_.size());
    while (got < 0 && errno == EINTR);
    if (got < 0) trouble_ = cannot_read(name_, errno);
    if (got <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    // Converted so that a byte 0xFF becomes 255 and is not taken for eof.
    return traits_type::to_int_type(buffer_[0]);
}

FileText read_whole(const std::string& name) {
    FileReader reader(name);
    std::istream in(&reader);
    FileText file{std::string(std::istreambuf_iterator<char>(in), {}), std::nullopt};
    file.trouble = reader.trouble();
    return file;
}

}  // namespace tools
