// The Convresp interpretation: the case of the engine code of partner's last call. A code
// without a case of its own reads every call by the default branch.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {

CEngineCallInfo Interpret(ConvrespContext& c, const TCall& call) {
  switch (c.m_code2) {
    case 241:
      return AnswerToXyzRelay(c, call);
    case 242:
      return AnswerToXyzGameForce(c, call);
    case 12:
      return AnswerToStayman(c, call);
    case 14:
    case 149:
      return AnswerToBlackwood(c, call);
    case 16:
      return AnswerToGerber(c, call);
    case 32:
      return AnswerToJacoby(c, call);
    case 33:
      return RebidAfterJacoby(c, call);
    case 38:
      return AnswerToTexas(c, call);
    case 39:
      return RebidAfterTexas(c, call);
    case 61:
      return Plain(call);
    case 18:
    case 19:
      return AnswerToGrandSlamForce(c, call);
    case 65:
    case 66:
      return AnswerToVoluntaryBid(c, call);
    default:
      return Plain(call);
  }
}

}  // namespace convresp
