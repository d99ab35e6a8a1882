#pragma once
// The cases of the Convresp interpretation, one per engine code of partner's last call, grouped
// by family; ConvrespInterpret.cpp dispatches to them. Each returns the call's record: its engine
// code, label, marks and the hands it can show.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/conventions/ConvrespContext.h"

namespace convresp {

// Answers to Blackwood, key-card and king asks (14, 149) and to Gerber (16).
CEngineCallInfo AnswerToBlackwood(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToGerber(const ConvrespContext& c, TCall call);
// The grand slam force (18) and the asker's next call (19); the voluntary five-level bid (65)
// and the asker's next call (66).
CEngineCallInfo AnswerToGrandSlamForce(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToVoluntaryBid(const ConvrespContext& c, TCall call);

// XYZ 2C (241) and 2D (242); Stayman (12).
CEngineCallInfo AnswerToXyzRelay(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToXyzGameForce(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToStayman(const ConvrespContext& c, TCall call);
// Jacoby transfers (32) and the responder's rebid (33); Texas (38, 39) and the Texas-family
// puppet (61).
CEngineCallInfo AnswerToJacoby(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterJacoby(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToTexas(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterTexas(const ConvrespContext& c, TCall call);

// A record with the call's engine code and no description beyond the default one.
inline CEngineCallInfo Plain(TCall call, int code = 0) { return Record(call).Code(code).Add(Desc()); }

}  // namespace convresp
