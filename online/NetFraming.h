#pragma once
// The framing of the connection to the communications server.
//
// Client to server: every message text is one string record: its length n (one byte when
// n < 255; 0xFF and n as 16 bits when 255 <= n < 65534; 0xFF, 0xFFFF and n as 32 bits beyond),
// little-endian, then the n bytes of the text followed by one line feed (n counts it).
//
// Server to client: the messages' own JSON objects one after another, with any bytes between
// them. The splitter keeps what it has not cut across reads and cuts a message only where an
// object begins outside a string and ends at its matching closing brace, so a message split
// over two reads is one text and a string that holds braces or "m_msgID" cuts nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A record longer than this is refused: the largest message is a few kilobytes.
inline constexpr size_t kNetMaxRecordBytes = 64 * 1024;

// The record of one text as the client writes it (the text, a line feed, the length before it).
std::string NetFrameRecord(const std::string& text);

// Cuts client records out of the bytes of one connection (the server's side).
class CNetRecordDecoder {
 public:
  enum Result { kNeedMore, kText, kBroken };

  explicit CNetRecordDecoder(size_t maxRecord = kNetMaxRecordBytes) : m_maxRecord(maxRecord) {}
  void mFeed(const char* data, size_t size);
  // The next whole record's text without its line feed (kText); kNeedMore until one is whole;
  // kBroken once a length is above the limit or a record is not a narrow string, after which
  // the stream cannot be followed and the connection is to be closed.
  Result mNext(std::string& text);
  size_t mBuffered() const { return m_buffer.size() - m_start; }

 private:
  std::string m_buffer;
  size_t m_start = 0;
  size_t m_maxRecord;
  bool m_broken = false;
};

// Cuts the server's stream into message texts (the client's side).
class CNetStreamSplitter {
 public:
  explicit CNetStreamSplitter(size_t maxMessage = kNetMaxRecordBytes) : m_maxMessage(maxMessage) {}
  // The messages completed by these bytes, in order.
  std::vector<std::string> mFeed(const char* data, size_t size);
  std::vector<std::string> mFeed(const std::string& bytes) { return mFeed(bytes.data(), bytes.size()); }
  // Bytes of a message begun but not yet complete.
  size_t mPending() const { return m_current.size(); }

 private:
  std::string m_current;  // the message being read, from its opening brace
  int m_depth = 0;        // 0: between messages
  bool m_inString = false;
  bool m_escape = false;
  bool m_skipping = false;  // an overlong message is being passed over
  size_t m_maxMessage;
};
