#pragma once

/// The settings keys of the home screen and its pop-ups. Saved games depend on their spelling.
namespace keepsake::Constant::Setting {

inline constexpr char IsHomeGuideDone[] = "IsHomeGuideDone";
inline constexpr char HomeTabItemNewTipKey[] = "HomeTabItemNewTipKey{0}";  // By girl.
inline constexpr char CommercialPopupRotationIndexKey[] = "CommercialPopupRotationIndexKey";

// The starter offer.
inline constexpr char SubOrNewBieLastDialogTimeKey[] = "SubOrNewBieLastDialogTimeKey";
inline constexpr char NewBieViewDialogCountKey[] = "NewBieViewDialogCountKey";
inline constexpr char SubViewDialogCountKey[] = "SubViewDialogCountKey";
inline constexpr char LastDialogTypeKey[] = "LastDialogTypeKey";

// The rating request.
inline constexpr char DialogFeedBackDate[] = "DialogFeedBackDate";
inline constexpr char IsFeedBackGO[] = "IsFeedBackGO";

}  // namespace keepsake::Constant::Setting
