#include "engine/platform/gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace tuvari {
namespace {

// zlib's window bits plus 16 select the GZip wrapper.
constexpr int kGZipWindowBits = 15 + 16;
constexpr size_t kChunk = 16384;

// One compressor per thread, reset between uses: setting up a fresh one
// costs a quarter megabyte of fresh memory each time, more than a small
// profile takes to compress. The output is the same as a fresh one's.
class Compressor {
 public:
  Compressor() {
    if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGZipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::runtime_error("gzip: cannot start the compressor");
  }
  ~Compressor() { deflateEnd(&stream_); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  Bytes Compress(const uint8_t* data, size_t size) {
    if (deflateReset(&stream_) != Z_OK) throw std::runtime_error("gzip: cannot reset the compressor");
    Bytes out(deflateBound(&stream_, static_cast<uLong>(size)));
    stream_.next_in = const_cast<Bytef*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    stream_.next_out = out.data();
    stream_.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream_, Z_FINISH);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: compression did not finish");
    out.resize(stream_.total_out);
    return out;
  }

 private:
  z_stream stream_{};
};

Bytes CompressRange(const uint8_t* data, size_t size) {
  thread_local Compressor compressor;
  return compressor.Compress(data, size);
}

}  // namespace

Bytes GZip::Compress(const Bytes& data) { return CompressRange(data.data(), data.size()); }

Bytes GZip::Compress(std::string_view data) {
  return CompressRange(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

std::optional<Bytes> GZip::Decompress(const Bytes& data, size_t maxOutput) {
  z_stream stream{};
  if (inflateInit2(&stream, kGZipWindowBits) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  Bytes out;
  uint8_t chunk[kChunk];
  bool ended = false;
  bool ok = !data.empty();
  while (ok) {
    stream.next_out = chunk;
    stream.avail_out = kChunk;
    int result = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (kChunk - stream.avail_out));
    if (out.size() > maxOutput) {
      ok = false;
    } else if (result == Z_STREAM_END) {
      ended = true;
      if (stream.avail_in == 0) break;
      // Another member follows; anything else after the first is an error below.
      ended = false;
      ok = inflateReset(&stream) == Z_OK;
    } else if (result != Z_OK) {
      ok = false;  // includes Z_BUF_ERROR: input ran out before the end of the stream
    }
  }
  inflateEnd(&stream);
  if (!ok || !ended) return std::nullopt;
  return out;
}

}  // namespace tuvari
