#pragma once
// The fixed-length vector family: small owning arrays whose element count is fixed by the class
// and whose every access is range-tested. A bad index is a programming error and throws
// std::out_of_range naming the class ("CFixedLenVecSuit4::operator[]"), in every build.
//
// Three shapes:
//   - numbered and enumeration-indexed classes (CFixedLenVec2 .. CFixedLenVec92, CFixedLenVecPlayer4,
//     CFixedLenVecSuit4, CFixedLenVecSuit5, CFixedLenVecPartnership2, CFixedLenVecRelativePosition4):
//     N fixed by the class, T a template parameter;
//   - the generic CFixedLenVec<T, N>, which also keeps its element count;
//   - the 13 x 4 matrix CFixedLenVec13By4<T> with a two-index access.
// Each vector keeps its elements inside itself, so making, copying and dropping one never goes
// to the heap. Copies are deep (element by element with the element's own assignment).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

// Shared constant tables built from vectors (whose constructors run at start-up) are constructed
// ahead of the ordinary global objects of every other source file, so a global that reads them
// while it is being built finds them complete.
#if defined(__GNUC__) || defined(__clang__)
#define VIVAZE_INIT_EARLY __attribute__((init_priority(200)))
#else
#define VIVAZE_INIT_EARLY
#endif

namespace fixed_len_vec_detail {

template <class T, std::size_t>
using Repeat = T;

[[noreturn]] inline void fail(const char* text) { throw std::out_of_range(std::string(text)); }

// Numbered and enumeration-indexed classes. Name is a type with a static `text` member holding
// the failure text; Seq gives the constructor from an element list (N arguments of T).
template <class T, int N, class Name, class Seq = std::make_index_sequence<static_cast<std::size_t>(N)>>
class Fixed;

template <class T, int N, class Name, std::size_t... I>
class Fixed<T, N, Name, std::index_sequence<I...>> {
  static_assert(N >= 2, "the numbered vectors hold at least two elements");

 public:
  using value_type = T;
  static constexpr int kSize = N;

  Fixed() = default;
  explicit Fixed(const T& fill) {
    for (int i = 0; i < N; ++i) m_data[i] = fill;
  }
  // One argument per element, stored at index 0, 1, 2, ... in argument order.
  Fixed(Repeat<T, I>... elements) {
    int i = 0;
    ((m_data[i++] = std::move(elements)), ...);
  }
  Fixed(const Fixed& o) {
    for (int i = 0; i < N; ++i) m_data[i] = o.m_data[i];
  }
  Fixed& operator=(const Fixed& o) {
    if (this == &o) return *this;
    for (int i = 0; i < N; ++i) m_data[i] = o.m_data[i];
    return *this;
  }
  ~Fixed() = default;

  T& operator[](const int& index) {
    const int i = index;
    if (i < 0 || i >= N) fail(Name::text);
    return m_data[i];
  }
  const T& operator[](const int& index) const {
    const int i = index;
    if (i < 0 || i >= N) fail(Name::text);
    return m_data[i];
  }

  static constexpr int size() { return N; }

  bool operator==(const Fixed& o) const {
    for (int i = 0; i < N; ++i)
      if (!(m_data[i] == o.m_data[i])) return false;
    return true;
  }
  bool operator!=(const Fixed& o) const { return !(*this == o); }

 private:
  // Value-initialised: callers are meant to fill the elements before reading, but a read of an
  // unfilled int then gives 0 rather than whatever the memory held.
  T m_data[N]{};
};

#define VIVAZE_FIXED_LEN_VEC_NAME(cls)                       \
  struct cls##Name {                                         \
    static constexpr const char* text = #cls "::operator[]"; \
  };
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec2)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec3)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec4)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec5)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec6)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec7)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec9)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec10)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec13)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec14)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec15)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec20)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec25)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec26)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec27)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec28)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec33)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec44)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec66)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVec92)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVecPlayer4)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVecSuit4)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVecSuit5)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVecPartnership2)
VIVAZE_FIXED_LEN_VEC_NAME(CFixedLenVecRelativePosition4)
#undef VIVAZE_FIXED_LEN_VEC_NAME

}  // namespace fixed_len_vec_detail

// Numbered classes: N is in the name, the index is an int.
template <class T>
using CFixedLenVec2 = fixed_len_vec_detail::Fixed<T, 2, fixed_len_vec_detail::CFixedLenVec2Name>;
template <class T>
using CFixedLenVec3 = fixed_len_vec_detail::Fixed<T, 3, fixed_len_vec_detail::CFixedLenVec3Name>;
template <class T>
using CFixedLenVec4 = fixed_len_vec_detail::Fixed<T, 4, fixed_len_vec_detail::CFixedLenVec4Name>;
template <class T>
using CFixedLenVec5 = fixed_len_vec_detail::Fixed<T, 5, fixed_len_vec_detail::CFixedLenVec5Name>;
template <class T>
using CFixedLenVec6 = fixed_len_vec_detail::Fixed<T, 6, fixed_len_vec_detail::CFixedLenVec6Name>;
template <class T>
using CFixedLenVec7 = fixed_len_vec_detail::Fixed<T, 7, fixed_len_vec_detail::CFixedLenVec7Name>;
template <class T>
using CFixedLenVec9 = fixed_len_vec_detail::Fixed<T, 9, fixed_len_vec_detail::CFixedLenVec9Name>;
template <class T>
using CFixedLenVec10 = fixed_len_vec_detail::Fixed<T, 10, fixed_len_vec_detail::CFixedLenVec10Name>;
template <class T>
using CFixedLenVec13 = fixed_len_vec_detail::Fixed<T, 13, fixed_len_vec_detail::CFixedLenVec13Name>;
template <class T>
using CFixedLenVec14 = fixed_len_vec_detail::Fixed<T, 14, fixed_len_vec_detail::CFixedLenVec14Name>;
template <class T>
using CFixedLenVec15 = fixed_len_vec_detail::Fixed<T, 15, fixed_len_vec_detail::CFixedLenVec15Name>;
template <class T>
using CFixedLenVec20 = fixed_len_vec_detail::Fixed<T, 20, fixed_len_vec_detail::CFixedLenVec20Name>;
template <class T>
using CFixedLenVec25 = fixed_len_vec_detail::Fixed<T, 25, fixed_len_vec_detail::CFixedLenVec25Name>;
template <class T>
using CFixedLenVec26 = fixed_len_vec_detail::Fixed<T, 26, fixed_len_vec_detail::CFixedLenVec26Name>;
template <class T>
using CFixedLenVec27 = fixed_len_vec_detail::Fixed<T, 27, fixed_len_vec_detail::CFixedLenVec27Name>;
template <class T>
using CFixedLenVec28 = fixed_len_vec_detail::Fixed<T, 28, fixed_len_vec_detail::CFixedLenVec28Name>;
template <class T>
using CFixedLenVec33 = fixed_len_vec_detail::Fixed<T, 33, fixed_len_vec_detail::CFixedLenVec33Name>;
template <class T>
using CFixedLenVec44 = fixed_len_vec_detail::Fixed<T, 44, fixed_len_vec_detail::CFixedLenVec44Name>;
template <class T>
using CFixedLenVec66 = fixed_len_vec_detail::Fixed<T, 66, fixed_len_vec_detail::CFixedLenVec66Name>;
template <class T>
using CFixedLenVec92 = fixed_len_vec_detail::Fixed<T, 92, fixed_len_vec_detail::CFixedLenVec92Name>;

// Enumeration-indexed classes: seat, suit (0..3), strain (0..4), partnership, relative position.
template <class T>
using CFixedLenVecPlayer4 = fixed_len_vec_detail::Fixed<T, 4, fixed_len_vec_detail::CFixedLenVecPlayer4Name>;
template <class T>
using CFixedLenVecSuit4 = fixed_len_vec_detail::Fixed<T, 4, fixed_len_vec_detail::CFixedLenVecSuit4Name>;
template <class T>
using CFixedLenVecSuit5 = fixed_len_vec_detail::Fixed<T, 5, fixed_len_vec_detail::CFixedLenVecSuit5Name>;
template <class T>
using CFixedLenVecPartnership2 = fixed_len_vec_detail::Fixed<T, 2, fixed_len_vec_detail::CFixedLenVecPartnership2Name>;
template <class T>
using CFixedLenVecRelativePosition4 =
    fixed_len_vec_detail::Fixed<T, 4, fixed_len_vec_detail::CFixedLenVecRelativePosition4Name>;

// The generic vector: element type and N as template arguments, plus the stored element count.
// Between vectors of one class the counts always agree (every constructor sets N, the copy
// constructor the source's count), so the assignment copies the count and that many elements.
template <class T, int N>
class CFixedLenVec {
  static_assert(N >= 1, "a generic vector holds at least one element");

 public:
  using value_type = T;
  static constexpr int kSize = N;

  CFixedLenVec() = default;
  explicit CFixedLenVec(const T& fill) {
    for (int i = 0; i < N; ++i) m_data[i] = fill;
  }
  CFixedLenVec(const CFixedLenVec& o) : m_count(o.m_count) {
    for (int i = 0; i < m_count; ++i) m_data[i] = o.m_data[i];
  }
  CFixedLenVec& operator=(const CFixedLenVec& o) {
    if (this == &o) return *this;
    m_count = o.m_count;
    for (int i = 0; i < m_count; ++i) m_data[i] = o.m_data[i];
    return *this;
  }
  ~CFixedLenVec() = default;

  // The bound is the class's N; the stored count is tested as well so that an access can never
  // leave the array, even though the two always agree.
  T& operator[](const int& index) {
    const int i = index;
    if (i < 0 || i >= N || i >= m_count) fixed_len_vec_detail::fail("CFixedLenVec::operator[]");
    return m_data[i];
  }
  const T& operator[](const int& index) const {
    const int i = index;
    if (i < 0 || i >= N || i >= m_count) fixed_len_vec_detail::fail("CFixedLenVec::operator[]");
    return m_data[i];
  }

  int mCount() const { return m_count; }
  static constexpr int size() { return N; }

  bool operator==(const CFixedLenVec& o) const {
    if (m_count != o.m_count) return false;
    for (int i = 0; i < m_count; ++i)
      if (!(m_data[i] == o.m_data[i])) return false;
    return true;
  }
  bool operator!=(const CFixedLenVec& o) const { return !(*this == o); }

 private:
  T m_data[N]{};
  int m_count = N;
};

// The 13 x 4 matrix (tricks 0..12 by position in the trick 0..3, 0 = the lead), row-major.
template <class T>
class CFixedLenVec13By4 {
 public:
  using value_type = T;
  static constexpr int kRows = 13;
  static constexpr int kColumns = 4;

  CFixedLenVec13By4() = default;
  explicit CFixedLenVec13By4(const T& fill) {
    for (int i = 0; i < 52; ++i) m_data[i] = fill;
  }
  CFixedLenVec13By4(const CFixedLenVec13By4& o) {
    for (int i = 0; i < 52; ++i) m_data[i] = o.m_data[i];
  }
  CFixedLenVec13By4& operator=(const CFixedLenVec13By4& o) {
    if (this == &o) return *this;
    for (int i = 0; i < 52; ++i) m_data[i] = o.m_data[i];
    return *this;
  }
  ~CFixedLenVec13By4() = default;

  T& operator()(const int& first, const int& second) { return m_data[offset(first, second)]; }
  const T& operator()(const int& first, const int& second) const { return m_data[offset(first, second)]; }

  bool operator==(const CFixedLenVec13By4& o) const {
    for (int i = 0; i < 52; ++i)
      if (!(m_data[i] == o.m_data[i])) return false;
    return true;
  }
  bool operator!=(const CFixedLenVec13By4& o) const { return !(*this == o); }

 private:
  static int offset(const int& first, const int& second) {
    const int i = first;
    const int j = second;
    if (i < 0 || i >= 13 || j < 0 || j >= 4) fixed_len_vec_detail::fail("CFixedLenVec13By4::operator[]");
    return i * 4 + j;
  }

  T m_data[52]{};
};
