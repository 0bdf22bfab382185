/*
 * Computes MD5 digests through OpenSSL's EVP calls, for bytes in memory or for a file fed in block
 * by block. Each call makes its own Digest, which is set up once, fed as often as needed and
 * finished once.
 */
#include "platform/io/md5.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "platform/io/files.h"

namespace sweetspot {
namespace {

class Digest {
 public:
  // A failed allocation leaves the context null, and the && then throws before EVP_DigestInit sees
  // it.
  Digest() { Require(context_ && EVP_DigestInit(context_.get(), EVP_md5())); }

  void Add(ByteView bytes) {
    Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
  }

  std::string Finish() {
    std::array<std::uint8_t, 16> digest;
    Require(EVP_DigestFinal(context_.get(), digest.data(), nullptr));
    std::string text;
    // Padding keeps two digits a byte: 10 becomes "0a".
    for (const std::uint8_t byte : digest) text += fmt::format("{:02x}", byte);
    return text;
  }

 private:
  static void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("MD5 is not available");
  }

  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5::Of(ByteView bytes) {
  Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Md5::OfFile(const std::string& path) {
  Digest digest;
  Files::ReadBlocks(path, [&](ByteView block) { digest.Add(block); });
  return digest.Finish();
}

}  // namespace sweetspot
