#pragma once
// Default contents of a new pair profile's lead tables and flag arrays (PairProfileDefaults.cpp).

extern const int kDefaultChosenUnbidOpeningLeadsAgainstNotrump[92];
extern const int kDefaultChosenPdSuitOpeningLeadsAgainstNotrump[7];
extern const int kDefaultChosenBothSuitOpeningLeadsAgainstNotrump[4];
extern const int kDefaultChosenOppSuitOpeningLeadsAgainstNotrump[28];
extern const int kDefaultChosenUnbidOpeningLeadsAgainstSuit[66];
extern const int kDefaultChosenPdSuitOpeningLeadsAgainstSuit[5];
extern const int kDefaultChosenBothSuitOpeningLeadsAgainstSuit[5];
extern const int kDefaultChosenUnbidLaterLeadsAgainstNotrump[10];
extern const int kDefaultChosenUnbidLaterLeadsAgainstSuit[3];
