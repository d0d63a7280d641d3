#pragma once

#include "properties/table/Table.h"

namespace dw {

struct NamePartRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(LocalText, name);
  DW_DEFAULT(int, type);
};

struct TipRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(LocalText, tip);
};

struct GuideLine {
  DW_ROW;
  DW_COLUMN(int, order);           ///< its step in the tour
  DW_COLUMN(std::string, roleid);  ///< a class or a hero, or empty for the player's protagonist
  DW_COLUMN(LocalText, des);
};

/// When a tour runs: after event `order` of stage `index`, or on special trigger `order` when `index` is 0.
struct GuideRow {
  DW_ROW;
  DW_KEY(int, idc);
  DW_COLUMN(int, index);
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, flag);
  DW_COLUMN(std::vector<GuideLine>, orderlist);
};

struct NoticeRow {
  DW_ROW;
  DW_COLUMN(LocalText, title);
  DW_COLUMN(LocalText, content);
};

/// The one row, "1", of a rule text.
struct RuleTextRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, des);
};

struct QuizAnswer {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, select);
  DW_COLUMN(int, answer);  ///< 1: the right one
};

struct QuizRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(LocalText, question);
  DW_COLUMN(HeroId, deshero);
  DW_COLUMN(std::vector<QuizAnswer>, answers);
};

struct TextTables {
  DW_TABLES;
  DW_TABLE(NamePartRow, QX_NAME1);
  DW_TABLE(NamePartRow, QX_NAME2);
  DW_TABLE(TipRow, QX_TIPS);
  DW_TABLE(GuideRow, QX_XINSHOU);
  DW_TABLE(NoticeRow, NOTICE);
  DW_TABLE(std::string, SENSITIVE_WORDS);
  DW_TABLE(RuleTextRow, QX_DESARENA);
  DW_TABLE(RuleTextRow, QX_DESBASE);
  DW_TABLE(RuleTextRow, QX_DESCORE);
  DW_TABLE(RuleTextRow, QX_DESCORE1);
  DW_TABLE(RuleTextRow, QX_DESENGINE);
  DW_TABLE(RuleTextRow, QX_DESEVENT);
  DW_TABLE(RuleTextRow, QX_DESGONGHUI);
  DW_TABLE(RuleTextRow, QX_DESGONGHUIZHAN);
  DW_TABLE(RuleTextRow, QX_DESLEAD);
  DW_TABLE(RuleTextRow, QX_DESLINEUP);
  DW_TABLE(RuleTextRow, QX_DESPVP);
  DW_TABLE(RuleTextRow, QX_DESSHOP);
  DW_TABLE(RuleTextRow, QX_DESTANXIANDUI);
  DW_TABLE(RuleTextRow, QX_DESTIANTI);
  DW_TABLE(RuleTextRow, QX_DESXINGZUO);
  DW_TABLE(RuleTextRow, QX_DESXUNBAO);
  DW_TABLE(QuizRow, QX_LIYI);
};

}  // namespace dw
