#pragma once

#include "data/records/Enums.h"

namespace dunmere {

/// ISO 3166-1 with England, Scotland, Wales and Kosovo, by English name. Profiles store the number.
DUNMERE_ENUM(Countries, AF, AX, AL, DZ, AS, AD, AO, AI, AQ, AG, AR, AM, AW, AU, AT, AZ, BS, BH, BD, BB, BY, BE, BZ, BJ,
             BM, BT, BO, BQ, BA, BW, BV, BR, IO, BN, BG, BF, BI, CV, KH, CM, CA, KY, CF, TD, CL, CN, CX, CC, CO, KM, CD,
             CG, CK, CR, CI, HR, CU, CW, CY, CZ, DK, DJ, DM, DO, EC, EG, SV, GBENG, GQ, ER, EE, ET, FK, FO, FJ, FI, FR,
             GF, PF, TF, GA, GM, GE, DE, GH, GI, GR, GL, GD, GP, GU, GT, GG, GN, GW, GY, HT, HM, VA, HN, HK, HU, IS, IN,
             ID, IR, IQ, IE, IM, IL, IT, JM, JP, JE, JO, KZ, KE, KI, KP, KR, KOSOVO, KW, KG, LA, LV, LB, LS, LR, LY, LI,
             LT, LU, MO, MK, MG, MW, MY, MV, ML, MT, MH, MQ, MR, MU, YT, MX, FM, MD, MC, MN, ME, MS, MA, MZ, MM, NA, NR,
             NP, NL, NC, NZ, NI, NE, NG, NU, NF, MP, NO, OM, PK, PW, PS, PA, PG, PY, PE, PH, PN, PL, PT, PR, QA, RE, RO,
             RU, RW, BL, SH, KN, LC, MF, PM, VC, WS, SM, ST, SA, GBSCT, SN, RS, SC, SL, SG, SX, SK, SI, SB, SO, ZA, GS,
             SS, ES, LK, SD, SR, SJ, SZ, SE, CH, SY, TW, TJ, TZ, TH, TL, TG, TK, TO, TT, TN, TR, TM, TC, TV, UG, UA, AE,
             GB, UM, US, UY, UZ, VU, VE, VN, VG, VI, GBWLS, WF, EH, YE, ZM, ZW)

inline constexpr int kCountryCount = kEnumCount<Countries>;
/// A player who named no country, or one that this version does not know: shown without a flag.
inline constexpr int kNoCountry = -1;

constexpr bool IsCountry(int country) { return country >= 0 && country < kCountryCount; }

}  // namespace dunmere
