// The Convresp interpretation: the case of the engine code of partner's last call. A code
// without a case of its own reads the call by my own previous call.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {

// Finds the meaning of a call by sending it to the one reader that belongs to the engine code of
// partner's last call. The readers put a new code on the record they return, and that code chooses
// the branch when the next player of the partnership calls, so a convention moves from answer to
// rebid through this switch. Codes that share a reader are told apart again inside it or are read
// alike. A code outside the labels and the range in the default branch falls back to my own
// previous call.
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
    // Flannery shows the chain: the answer is recorded with 42, which selects the rebid reader
    // below, and the rebid's 43 has no case here, so the next call takes the default branch.
    case 41:
      return AnswerToFlannery(c, call);
    case 42:
      return RebidAfterFlannery(c, call);
    // The reader looks at the code again, because 47 is Reverse Drury and turns the strength of
    // the 2D answer round.
    case 44:
    case 47:
      return AnswerToDrury(c, call);
    case 45:
    case 48:
      return RebidAfterDrury(c, call);
    case 59:
    case 60:
      return AnswerToSmolen(c, call);
    case 62:
      return AnswerToMinorStayman(c, call);
    case 63:
      return RebidAfterMinorStayman(c, call);
    case 64:
      return PreferenceAfterMinorStayman(c, call);
    case 73:
      return AnswerToCheckback(c, call);
    case 89:
      return AnswerToNewMinor(c, call);
    case 76:
    case 77:
    case 78:
      return AnswerToLandy(c, call);
    case 84:
    case 85:
    case 86:
      return AnswerToDont(c, call);
    case 87:
    case 88:
      return AnswerToAstro(c, call);
    case 92:
    case 93:
      return AnswerToBrozel(c, call);
    case 95:
      return AnswerToMathe(c, call);
    case 103:
      return AnswerToBergenAsk(c, call);
    case 97:
      return AnswerToControlAsk(c, call);
    case 104:
      return AnswerToQueenAsk(c, call);
    case 150:
      return FollowUpAfterKingShown(c, call);
    case 159:
      return AnswerToKingFollowUp(c, call);
    case 124:
    case 125:
      return AnswerToPuppetStayman(c, call);
    case 183:
      return RebidAfterPuppetOver1NT(c, call);
    case 126:
    case 127:
      return AnswerToGambling(c, call);
    case 123:
    case 142:
      return AnswerToMinorSignOff(c, call);
    case 135:
    case 145:
      return AnswerToMinorTransfer(c, call);
    case 136:
    case 137:
      return RebidAfterMinorTransfer(c, call);
    case 130:
    case 171:
    case 172:
    case 173:
    case 176:
    case 177:
      return AnswerToRunout(c, call);
    case 18:
    case 19:
      return AnswerToGrandSlamForce(c, call);
    case 65:
    case 66:
      return AnswerToVoluntaryBid(c, call);
    case 129:
    case 132:
    case 138:
    case 139:
    case 140:
    case 141:
    case 146:
    case 147:
    case 174:
    case 175:
      return AfterDefensiveTwoSuited(c, call);
    case 121:
    case 128:
    case 151:
    case 152:
    case 153:
    case 154:
    // This code has no case in the reader's own switch and is handled by its default branch, so
    // moving it elsewhere would change its meaning.
    case 160:
    case 166:
      return AfterRaiseAndCueBidConventions(c, call);
    case 143:
    case 144:
    case 167:
    case 168:
    case 169:
    case 170:
    case 178:
    case 180:
    case 182:
      return AfterConstructiveRelays(c, call);
    case 181:
    case 184:
    case 185:
    case 190:
    case 202:
    case 206:
      return AfterPreemptConventions(c, call);
    case 212:
    case 213:
    case 216:
    case 217:
    case 218:
    case 219:
    case 220:
      return AfterMinorRelayOverTwoNotrump(c, call);
    case 214:
    case 215:
    case 221:
    case 222:
    case 223:
    case 224:
      return AfterRaiseConventions(c, call);
    case 234:
    case 236:
    case 237:
    case 238:
    case 239:
    case 240:
      return AnswerToMeckwell(c, call);
    default:
      // The range has to be tested before the fallback. Its neighbours 190 and 202 have labels
      // above and never get here, and a new label inside 191 to 201 would take that code out of
      // the range.
      if (c.m_code2 >= 191 && c.m_code2 <= 201) return AfterThreeLevelAnswerToNotrump(c, call);
      return ReadByMyLastCall(c, call);
  }
}

}  // namespace convresp
