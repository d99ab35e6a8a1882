/*
 * Writes and reads the two framings of the connection: length-prefixed records from the client,
 * and bare JSON objects from the server. Both readers keep unfinished input between calls, so the
 * chunks may be cut anywhere. The decoder stops for good at a bad length, while the splitter drops
 * an overlong message and goes on with the next.
 */
#include "online/NetFraming.h"

#include "online/NetLog.h"

std::string NetFrameRecord(const std::string& text) {
  const size_t n = text.size() + 1;
  std::string out;
  auto put16 = [&](uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  // The line feed counts: 253 bytes of text give n = 254 and the single byte FE. With 254 bytes n
  // is 255, which is the marker itself, so the header becomes FF FF 00.
  if (n < 255) {
    out += static_cast<char>(n);
  } else if (n < 65534) {
    out += '\xFF';
    put16(static_cast<uint32_t>(n));
  } else {
    out += '\xFF';
    put16(0xFFFF);
    put16(static_cast<uint32_t>(n) & 0xFFFF);
    put16(static_cast<uint32_t>(n) >> 16);
  }
  out += text;
  out += '\n';
  return out;
}

void CNetRecordDecoder::mFeed(const char* data, size_t size) {
  if (m_broken) return;
  if (m_start > 0 && m_start == m_buffer.size()) {
    m_buffer.clear();
    m_start = 0;
  }
  m_buffer.append(data, size);
}

CNetRecordDecoder::Result CNetRecordDecoder::mNext(std::string& text) {
  if (m_broken) return kBroken;
  const size_t have = m_buffer.size() - m_start;
  const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_start);
  if (have < 1) return kNeedMore;
  size_t header = 1, n = p[0];
  if (p[0] == 0xFF) {
    if (have < 3) return kNeedMore;
    n = p[1] | (p[2] << 8);
    header = 3;
    if (n == 0xFFFE) {  // the mark of a 16-bit-character string: not ours
      m_broken = true;
      return kBroken;
    }
    if (n == 0xFFFF) {
      if (have < 7) return kNeedMore;
      n = static_cast<size_t>(p[3]) | (static_cast<size_t>(p[4]) << 8) | (static_cast<size_t>(p[5]) << 16) |
          (static_cast<size_t>(p[6]) << 24);
      header = 7;
    }
  }
  // Checked before waiting for the body, so an oversized length is refused without buffering what
  // it announces.
  if (n > m_maxRecord) {
    m_broken = true;
    return kBroken;
  }
  // Nothing has been consumed yet, so the next call reads the same header again with more bytes
  // behind it.
  if (have < header + n) return kNeedMore;
  text.assign(m_buffer, m_start + header, n);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  m_start += header + n;
  // Keep the buffer from growing with what has been read.
  if (m_start > 4096 && m_start * 2 > m_buffer.size()) {
    // As more than half has been read, the erase moves fewer bytes than it frees.
    m_buffer.erase(0, m_start);
    m_start = 0;
  }
  return kText;
}

std::vector<std::string> CNetStreamSplitter::mFeed(const char* data, size_t size) {
  std::vector<std::string> out;
  for (size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (m_depth == 0) {
      if (c == '{') {  // a message begins; bytes between messages are dropped
        m_current.assign(1, c);
        m_depth = 1;
        m_inString = m_escape = m_skipping = false;
      }
      continue;
    }
    // While skipping, the bytes are not stored, but strings and depth are still followed to find
    // where the message ends.
    if (!m_skipping) m_current += c;
    if (m_inString) {
      if (m_escape) m_escape = false;
      else if (c == '\\') m_escape = true;
      else if (c == '"') m_inString = false;
    } else if (c == '"') {
      m_inString = true;
    } else if (c == '{' || c == '[') {
      // Braces and brackets share one count, and their kinds are not compared. In {"a":"}"} the
      // inner brace lies in a string, so the depth stays 1 until the last byte.
      ++m_depth;
    } else if (c == '}' || c == ']') {
      if (--m_depth == 0) {
        if (!m_skipping) out.push_back(std::move(m_current));
        // A moved-from string has no specified content, so it is cleared before mPending or the
        // next message uses it.
        m_current.clear();
        m_skipping = false;
      }
    }
    if (!m_skipping && m_current.size() > m_maxMessage) {
      NetLog("online: dropped a received message longer than " + std::to_string(m_maxMessage) + " bytes");
      m_current.clear();
      m_skipping = true;
    }
  }
  return out;
}
