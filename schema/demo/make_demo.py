#!/usr/bin/env python3
"""Writes the demo company data set: a small manufacturing corporation with a
year of journal entries and the per-account period tables kept from them.

Output (all UTF-8 except the ini, which is Shift-JIS with CR LF line ends):
  <out>/company.sql   company record, accounts, entries, period tables
  <out>/register.sql  the data-list row of the system database
  <out>/qdacc.ini     the per-data ini of the data folder

The result depends only on the arguments: the random numbers come from a
fixed seed, and no clock is read.
"""

import argparse
import datetime as dt
import os
import random
import sys
from collections import defaultdict

SEED = 20250401
ENTRY_COUNT = 300
LOGON_ID = 10000 * 10000 + 1          # group 10000, operator 1
FISCAL_START = dt.date(2025, 4, 1)
FISCAL_END = dt.date(2026, 3, 31)
NENDO = 12
DATA_VERSION = (11, 1, 0)
TAX_RATE = 10                           # standard rate, rate key 0
NO_DEPT = ' '
FACILITY = ' '

COMPANY = {
    'SHOUGOU': '株式会社さくら精工',
    'SKANA': 'カブシキガイシャサクラセイコウ',
    'ENTTEXT': 'さくら精工（デモ）',
    'SCODE1': '0001',
    'POST': '144-0052',
    'ADD1': '東京都大田区蒲田五丁目１２番３号',
    'ADD2': 'さくらビル２階',
    'TEL': '03-5712-3456',
    'MAIL': 'info@sakura-seiko.example',
}

DEPARTMENTS = [('01', '営業部'), ('02', '製造部'), ('03', '管理部')]

# (KCODE, USERCODE, name, total group, DAC, B/P); DAC 1 debit-natured,
# 2 credit-natured, 3 credit-natured in a debit section, 4 the reverse.
ACCOUNTS = [
    ('1110', '111', '現金', '1100', 1, 'B'),
    ('1120', '112', '普通預金', '1100', 1, 'B'),
    ('1130', '113', '当座預金', '1100', 1, 'B'),
    ('1140', '114', '受取手形', '1110', 1, 'B'),
    ('1150', '115', '売掛金', '1120', 1, 'B'),
    ('1210', '121', '製品', '1200', 1, 'B'),
    ('1220', '122', '原材料', '1210', 1, 'B'),
    ('1230', '123', '仕掛品', '1220', 1, 'B'),
    ('1310', '131', '前払費用', '1300', 1, 'B'),
    ('1320', '132', '仮払金', '1310', 1, 'B'),
    ('1330', '133', '仮払消費税', '1320', 1, 'B'),
    ('1410', '141', '建物', '1400', 1, 'B'),
    ('1420', '142', '機械装置', '1410', 1, 'B'),
    ('1430', '143', '車両運搬具', '1420', 1, 'B'),
    ('1440', '144', '工具器具備品', '1430', 1, 'B'),
    ('1450', '145', '減価償却累計額', '1560', 3, 'B'),
    ('1460', '146', '土地', '1500', 1, 'B'),
    ('1610', '161', 'ソフトウェア', '1600', 1, 'B'),
    ('1710', '171', '投資有価証券', '1700', 1, 'B'),
    ('1720', '172', '差入保証金', '1710', 1, 'B'),
    ('1810', '181', '開発費', '1800', 1, 'B'),
    ('2110', '211', '支払手形', '2100', 2, 'B'),
    ('2120', '212', '買掛金', '2110', 2, 'B'),
    ('2130', '213', '短期借入金', '2120', 2, 'B'),
    ('2140', '214', '未払金', '2130', 2, 'B'),
    ('2150', '215', '未払費用', '2140', 2, 'B'),
    ('2160', '216', '未払法人税等', '2150', 2, 'B'),
    ('2165', '217', '未払消費税等', '2155', 2, 'B'),
    ('2170', '218', '預り金', '2160', 2, 'B'),
    ('2175', '219', '仮受消費税', '2170', 2, 'B'),
    ('2210', '221', '長期借入金', '2200', 2, 'B'),
    ('2220', '222', '退職給付引当金', '2210', 2, 'B'),
    ('2310', '231', '特別修繕引当金', '2300', 2, 'B'),
    ('3110', '311', '資本金', '3100', 2, 'B'),
    ('3210', '321', '資本準備金', '3200', 2, 'B'),
    ('3310', '331', '利益準備金', '3300', 2, 'B'),
    ('3320', '332', '別途積立金', '3340', 2, 'B'),
    ('3330', '333', '繰越利益剰余金', '3370', 2, 'B'),
    ('3510', '351', 'その他有価証券評価差額金', '3500', 2, 'B'),
    ('4110', '411', '売上高', '4100', 2, 'P'),
    ('5110', '511', '期首製品棚卸高', '5100', 1, 'P'),
    ('5210', '521', '商品仕入高', '5200', 1, 'P'),
    ('5310', '531', '期末製品棚卸高', '5300', 3, 'P'),
    ('5510', '551', '期首原材料棚卸高', '5500', 1, 'P'),
    ('5520', '552', '原材料仕入高', '5510', 1, 'P'),
    ('5530', '553', '期末原材料棚卸高', '5530', 3, 'P'),
    ('5610', '561', '賃金', '5600', 1, 'P'),
    ('5620', '562', '法定福利費（製）', '5600', 1, 'P'),
    ('5650', '565', '外注加工費', '5685', 1, 'P'),
    ('5710', '571', '電力費', '5700', 1, 'P'),
    ('5720', '572', '減価償却費（製）', '5700', 1, 'P'),
    ('5730', '573', '修繕費（製）', '5700', 1, 'P'),
    ('5740', '574', '消耗品費（製）', '5700', 1, 'P'),
    ('5810', '581', '期首仕掛品棚卸高', '5810', 1, 'P'),
    ('5820', '582', '期末仕掛品棚卸高', '5820', 3, 'P'),
    ('6110', '611', '役員報酬', '6100', 1, 'P'),
    ('6120', '612', '給料手当', '6100', 1, 'P'),
    ('6130', '613', '法定福利費', '6100', 1, 'P'),
    ('6140', '614', '旅費交通費', '6100', 1, 'P'),
    ('6150', '615', '通信費', '6100', 1, 'P'),
    ('6160', '616', '水道光熱費', '6100', 1, 'P'),
    ('6170', '617', '地代家賃', '6100', 1, 'P'),
    ('6171', '618', '減価償却費', '6100', 1, 'P'),
    ('6172', '619', '支払手数料', '6100', 1, 'P'),
    ('6173', '620', '消耗品費', '6100', 1, 'P'),
    ('6174', '621', '租税公課', '6100', 1, 'P'),
    ('6175', '622', '雑費', '6100', 1, 'P'),
    ('7110', '711', '受取利息', '7100', 2, 'P'),
    ('7120', '712', '雑収入', '7100', 2, 'P'),
    ('7210', '721', '支払利息', '7200', 1, 'P'),
    ('8110', '811', '固定資産売却益', '8100', 2, 'P'),
    ('8210', '821', '固定資産除却損', '8200', 1, 'P'),
    ('8310', '831', '法人税、住民税及び事業税', '8300', 1, 'P'),
    ('9990', '999', '諸口', '9900', 1, 'B'),
]
ACC = {a[2]: a for a in ACCOUNTS}

SUB_ACCOUNTS = {
    '普通預金': [('01', 'さくら銀行蒲田支店'), ('02', 'みどり信用金庫')],
    '売掛金': [('001', '東和機工株式会社'), ('002', '株式会社北斗製作所'), ('003', '大森精機株式会社')],
    '買掛金': [('001', '株式会社丸山鋼材'), ('002', '関東樹脂工業株式会社')],
}

# Accounts held per department: every entry on them names a department.
DEPT_ACCOUNTS = {'売上高', '給料手当', '旅費交通費'}

SYSTEM_ACCOUNTS = ['現金', '仮払消費税', '仮受消費税', '諸口', '繰越利益剰余金', '受取手形']

OPENING = {
    ('現金', ' '): 350000, ('普通預金', '01'): 12500000, ('普通預金', '02'): 4200000,
    ('当座預金', ' '): 3100000, ('受取手形', ' '): 1800000,
    ('売掛金', '001'): 5400000, ('売掛金', '002'): 3200000, ('売掛金', '003'): 1600000,
    ('製品', ' '): 2400000, ('原材料', ' '): 1900000, ('仕掛品', ' '): 1100000,
    ('前払費用', ' '): 360000, ('建物', ' '): 18000000, ('機械装置', ' '): 24000000,
    ('車両運搬具', ' '): 3600000, ('工具器具備品', ' '): 1500000,
    ('減価償却累計額', ' '): 15800000, ('土地', ' '): 22000000, ('ソフトウェア', ' '): 900000,
    ('投資有価証券', ' '): 2500000, ('差入保証金', ' '): 1200000, ('開発費', ' '): 400000,
    ('支払手形', ' '): 1500000, ('買掛金', '001'): 3800000, ('買掛金', '002'): 2100000,
    ('短期借入金', ' '): 5000000, ('未払金', ' '): 1200000, ('未払費用', ' '): 850000,
    ('未払法人税等', ' '): 1400000, ('未払消費税等', ' '): 900000, ('預り金', ' '): 420000,
    ('長期借入金', ' '): 28000000, ('退職給付引当金', ' '): 4500000,
    ('特別修繕引当金', ' '): 600000, ('資本金', ' '): 10000000, ('資本準備金', ' '): 2000000,
    ('利益準備金', ' '): 1500000, ('別途積立金', ' '): 5000000,
    ('その他有価証券評価差額金', ' '): 300000,
}
CLOSING_ENTRIES = 10          # stock transfers, depreciation, consumption and corporate taxes
CLOSING_STOCK = {'製品': 2650000, '原材料': 2050000, '仕掛品': 1250000}

# Tax codes: (TAXUH, TAXDC) of the codes the demo uses.
TAX_CODES = {110: (1, 3), 130: (0, 3), 511: (2, 1), 540: (0, 1), 810: (0, 0)}


def sql_text(value):
    return "'" + str(value).replace("'", "''") + "'"


def sql_date(value):
    return "'" + value.strftime('%Y-%m-%d') + "'"


def sql_value(value):
    if value is None:
        return 'NULL'
    if isinstance(value, dt.datetime):
        return "'" + value.strftime('%Y-%m-%d %H:%M:%S') + "'"
    if isinstance(value, dt.date):
        return sql_date(value)
    if isinstance(value, str):
        return sql_text(value)
    return str(value)


def insert(table, row):
    cols = ', '.join(row.keys())
    vals = ', '.join(sql_value(v) for v in row.values())
    return 'INSERT INTO %s (%s) VALUES (%s);' % (table, cols, vals)


def month_period(date):
    """Period number 1-15 of an entry date; every fourth period is a closing."""
    index = (date.year - FISCAL_START.year) * 12 + date.month - FISCAL_START.month
    return index + index // 3 + 1


def sub_name(account, hcode):
    for code, name in SUB_ACCOUNTS.get(account, []):
        if code == hcode:
            return name
    return ''


def dept_name(bcode):
    return dict(DEPARTMENTS).get(bcode, '')


class Side:
    def __init__(self, account, hcode=' ', bcode=NO_DEPT, taxcode=810):
        if (account in SUB_ACCOUNTS) != (hcode != ' '):
            raise ValueError('sub-account rule broken for ' + account)
        if (account in DEPT_ACCOUNTS) != (bcode != NO_DEPT):
            raise ValueError('department rule broken for ' + account)
        self.account, self.hcode, self.bcode, self.taxcode = account, hcode, bcode, taxcode


class Journal:
    """Entries in date order, with the tax of a tax-included entry."""

    def __init__(self):
        self.entries = []
        # running debit-minus-credit balance per (account, sub-account)
        self.net = defaultdict(int)
        for (name, hcode), value in OPENING.items():
            self.net[(name, hcode)] = value if ACC[name][4] in (1, 4) else -value

    def add(self, date, debit, credit, amount, text, partner='', closing=False):
        self.entries.append({
            'date': date, 'debit': debit, 'credit': credit, 'amount': int(amount),
            'text': text, 'partner': partner, 'closing': closing,
            'superseded': None,       # for a replaced version: the entry that replaced it
        })
        self.net[(debit.account, debit.hcode)] += int(amount)
        self.net[(credit.account, credit.hcode)] -= int(amount)

    @staticmethod
    def side_amounts(side, amount):
        taxuh, _ = TAX_CODES[side.taxcode]
        if taxuh == 0:
            return amount, 0, 0
        tax = amount * TAX_RATE // (100 + TAX_RATE)          # tax included, fractions cut
        return amount - tax, tax, TAX_RATE


class Rng:
    """Deterministic numbers from the fixed seed (only random() is used)."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def below(self, n):
        return int(self.r.random() * n)

    def amount(self, low, high, step):
        return (low + self.below((high - low) // step + 1) * step)

    def pick(self, items):
        return items[self.below(len(items))]


def business_day(rng, year, month):
    day = 1 + rng.below(28)
    date = dt.date(year, month, day)
    while date.weekday() >= 5:
        date -= dt.timedelta(days=1)
        if date.month != month:
            date = dt.date(year, month, day) + dt.timedelta(days=2)
    return date


def months():
    y, m = FISCAL_START.year, FISCAL_START.month
    for _ in range(12):
        yield y, m
        m += 1
        if m > 12:
            y, m = y + 1, 1


def build_journal(entry_count):
    rng = Rng(SEED)
    j = Journal()
    bank, bank2 = Side('普通預金', '01'), Side('普通預金', '02')
    cash = Side('現金')

    # Fixed monthly entries.
    for index, (y, m) in enumerate(months()):
        pay = dt.date(y, m, 25)
        j.add(pay, Side('役員報酬'), bank, 600000, '%d月分役員報酬' % m)
        j.add(pay, Side('給料手当', bcode='01'), bank, 920000, '%d月分給与　営業部' % m)
        j.add(pay, Side('給料手当', bcode='03'), bank, 610000, '%d月分給与　管理部' % m)
        j.add(pay, Side('賃金'), bank, 1850000, '%d月分賃金　製造部' % m)
        j.add(pay, Side('法定福利費'), bank, 230000, '社会保険料')
        j.add(pay, Side('法定福利費（製）'), bank, 270000, '社会保険料　工場')
        j.add(dt.date(y, m, 27), Side('地代家賃', taxcode=511), bank, 242000, '事務所家賃', '蒲田不動産株式会社')
        j.add(dt.date(y, m, 20), Side('電力費', taxcode=511), bank, 168000 + 1000 * (m % 5), '工場電気料金', '東都電力株式会社')
        j.add(dt.date(y, m, 20), Side('水道光熱費', taxcode=511), bank, 38500, '水道料金', '')
        j.add(dt.date(y, m, 10), Side('長期借入金'), bank, 500000, '長期借入金返済', 'さくら銀行')
        j.add(dt.date(y, m, 10), Side('支払利息', taxcode=540), bank, 41000 - 300 * index, '借入金利息', 'さくら銀行')
        j.add(dt.date(y, m, 28), Side('通信費', taxcode=511), bank, 27500, '電話・インターネット料金')

    # The previous year's taxes, paid in May.
    j.add(dt.date(2025, 5, 30), Side('未払法人税等'), bank, OPENING[('未払法人税等', ' ')], '前期法人税等納付')
    j.add(dt.date(2025, 5, 30), Side('未払消費税等'), bank, OPENING[('未払消費税等', ' ')], '前期消費税等納付')
    # Dividend and the legal reserve set aside with it.
    j.add(dt.date(2025, 6, 27), Side('繰越利益剰余金'), bank, 500000, '剰余金の配当')
    j.add(dt.date(2025, 6, 27), Side('繰越利益剰余金'), Side('利益準備金'), 50000, '利益準備金の積立')
    j.add(dt.date(2025, 9, 30), bank2, Side('受取利息', taxcode=130), 1240, '普通預金利息')

    customers = SUB_ACCOUNTS['売掛金']
    suppliers = SUB_ACCOUNTS['買掛金']

    def receivable(c):
        return j.net[('売掛金', c[0])]

    def payable(key):
        return -j.net[key]

    def settle(balance, low, high, step):
        """An amount that does not exceed the open balance; 0 when too little is open."""
        amount = min(rng.amount(low, high, step), balance // step * step)
        return amount if amount >= low else 0

    def sale(d, c, s):
        j.add(d, Side('売掛金', c[0]), Side('売上高', bcode='01', taxcode=110),
              rng.amount(2200000, 8800000, 1100), '製品売上', c[1])

    def collection(d, c, s):
        amount = settle(receivable(c), 1000000, 9000000, 1000)
        if amount:
            j.add(d, bank, Side('売掛金', c[0]), amount, '売掛金回収', c[1])
        else:
            sale(d, c, s)

    def purchase(d, c, s):
        j.add(d, Side('原材料仕入高', taxcode=511), Side('買掛金', s[0]),
              rng.amount(1100000, 5500000, 1100), '原材料仕入', s[1])

    def supplier_payment(d, c, s):
        amount = settle(payable(('買掛金', s[0])), 500000, 5000000, 1000)
        if amount:
            j.add(d, Side('買掛金', s[0]), bank, amount, '買掛金支払', s[1])
        else:
            purchase(d, c, s)

    def note_issued(d, c, s):
        amount = settle(payable(('買掛金', s[0])), 300000, 1500000, 10000)
        if amount:
            j.add(d, Side('買掛金', s[0]), Side('支払手形'), amount, '支払手形振出', s[1])
        else:
            purchase(d, c, s)

    def note_received(d, c, s):
        amount = settle(receivable(c), 300000, 1500000, 10000)
        if amount:
            j.add(d, Side('受取手形'), Side('売掛金', c[0]), amount, '手形受取', c[1])
        else:
            sale(d, c, s)

    def note_collected(d, c, s):
        amount = settle(j.net[('受取手形', ' ')], 100000, 1500000, 10000)
        if amount:
            j.add(d, Side('当座預金'), Side('受取手形'), amount, '手形期日入金')

    def note_paid(d, c, s):
        amount = settle(payable(('支払手形', ' ')), 100000, 1500000, 10000)
        if amount:
            j.add(d, Side('支払手形'), Side('当座預金'), amount, '支払手形決済')

    def repair(d, c, s):
        j.add(d, Side('修繕費（製）', taxcode=511), Side('未払金'),
              rng.amount(22000, 330000, 1100), '機械修理', '城南メンテナンス')

    def accrued_payment(d, c, s):
        amount = settle(payable(('未払金', ' ')), 22000, 400000, 1100)
        if amount:
            j.add(d, Side('未払金'), bank, amount, '未払金支払', '城南メンテナンス')

    def expense(account, low, high, step, text, partner='', credit=cash, bcode=NO_DEPT):
        def make(d, c, s):
            dept = rng.pick(['01', '03']) if bcode is None else bcode
            j.add(d, Side(account, bcode=dept, taxcode=511), credit,
                  rng.amount(low, high, step), text, partner)
        return make

    kinds = [
        (8, sale), (8, collection), (4, purchase), (4, supplier_payment),
        (1, note_issued), (1, note_received), (1, note_collected), (1, note_paid),
        (1, repair), (1, accrued_payment),
        (2, expense('外注加工費', 55000, 440000, 550, 'メッキ加工外注', '城南メッキ工業', credit=bank)),
        (2, expense('旅費交通費', 1100, 33000, 110, '交通費精算', bcode=None)),
        (2, expense('消耗品費', 1100, 22000, 110, '事務用品購入', '文具のあおば')),
        (1, expense('消耗品費（製）', 11000, 165000, 550, '工具・刃物購入', '蒲田工具商会', credit=bank)),
        (1, expense('支払手数料', 440, 3300, 110, '振込手数料', 'さくら銀行', credit=bank)),
        (1, expense('雑費', 550, 11000, 110, '雑費')),
        (1, lambda d, c, s: j.add(d, cash, bank, rng.amount(50000, 200000, 10000), '小口現金補充')),
        (1, lambda d, c, s: j.add(d, Side('租税公課'), cash, rng.amount(200, 4000, 200), '収入印紙')),
    ]
    total_weight = sum(k[0] for k in kinds)
    fixed = len(j.entries)
    random_count = max(0, entry_count - fixed - CLOSING_ENTRIES)
    month_list = list(months())
    n = 0
    while len(j.entries) - fixed < random_count:
        made = len(j.entries) - fixed
        y, m = month_list[made * 12 // random_count]
        n += 1
        date = business_day(rng, y, m)
        c = rng.pick(customers)
        s = rng.pick(suppliers)
        w = rng.below(total_weight)
        before = len(j.entries)
        for weight, make in kinds:
            if w < weight:
                make(date, c, s)
                break
            w -= weight
        if len(j.entries) > before and n % 50 == 25:
            # A corrected entry: the first version is kept as superseded.
            last = j.entries[-1]
            j.entries.insert(len(j.entries) - 1, dict(last, amount=last['amount'] + 1100, superseded=last))
            fixed += 1
    j.entries.sort(key=lambda e: e['date'])
    return j


def amounts_by_account(journal):
    """Live movements per account: debit - credit of the whole year."""
    net = defaultdict(int)
    for e in journal.entries:
        if e['superseded'] is not None:
            continue
        net[e['debit'].account] += e['amount']
        net[e['credit'].account] -= e['amount']
    return net


def add_closing_entries(journal):
    end = FISCAL_END
    for stock, opening_acc, closing_acc in [('製品', '期首製品棚卸高', '期末製品棚卸高'),
                                             ('原材料', '期首原材料棚卸高', '期末原材料棚卸高'),
                                             ('仕掛品', '期首仕掛品棚卸高', '期末仕掛品棚卸高')]:
        journal.add(end, Side(opening_acc), Side(stock), OPENING[(stock, ' ')], '期首棚卸高振替', closing=True)
        journal.add(end, Side(stock), Side(closing_acc), CLOSING_STOCK[stock], '期末棚卸高計上', closing=True)
    journal.add(end, Side('減価償却費（製）'), Side('減価償却累計額'), 2400000, '減価償却費　工場', closing=True)
    journal.add(end, Side('減価償却費'), Side('減価償却累計額'), 620000, '減価償却費　本社', closing=True)
    # Consumption tax payable: tax on sales less tax on purchases, to the hundred yen.
    sales_tax = purchase_tax = 0
    for e in journal.entries:
        if e['superseded'] is not None:
            continue
        for side in (e['debit'], e['credit']):
            taxuh, _ = TAX_CODES[side.taxcode]
            tax = Journal.side_amounts(side, e['amount'])[1]
            if taxuh == 1:
                sales_tax += tax
            elif taxuh == 2:
                purchase_tax += tax
    payable = max(0, (sales_tax - purchase_tax) // 100 * 100)
    journal.add(end, Side('租税公課'), Side('未払消費税等'), payable, '消費税等確定額', closing=True)
    # Corporate taxes: about 30 % of the profit before tax, at least the per-capita levy.
    net = amounts_by_account(journal)
    profit = -sum(v for k, v in net.items() if ACC[k][5] == 'P')
    tax = max(70000, profit * 30 // 100 // 100 * 100)
    journal.add(end, Side('法人税、住民税及び事業税'), Side('未払法人税等'), tax, '法人税等計上', closing=True)
    return profit - tax


def opening_balances():
    """Opening balances per (account, sub-account); retained earnings balance the sheet."""
    balances = dict(OPENING)
    debit = sum(v for (a, _), v in balances.items() if ACC[a][4] in (1, 4))
    credit = sum(v for (a, _), v in balances.items() if ACC[a][4] in (2, 3))
    balances[('繰越利益剰余金', ' ')] = debit - credit
    if debit - credit <= 0:
        raise ValueError('opening balance sheet does not leave positive retained earnings')
    return balances


def account_keys():
    """Every (KCODE, HCODE, BCODE) the period tables hold."""
    keys = []
    for kcode, _, name, *_ in ACCOUNTS:
        keys.append((kcode, ' ', NO_DEPT))
        for hcode, _ in SUB_ACCOUNTS.get(name, []):
            keys.append((kcode, hcode, NO_DEPT))
        if name in DEPT_ACCOUNTS:
            for bcode, _ in DEPARTMENTS:
                keys.append((kcode, ' ', bcode))
    return keys


def company_rows(journal, net_income):
    out = ['/* Demo company: %s, fiscal year %s to %s. */' % (
        COMPANY['SHOUGOU'], FISCAL_START.isoformat(), FISCAL_END.isoformat())]
    a = out.append
    fumei = ACC['仮払金'][0]
    a(insert('ACCDEF1', {
        'REC': 1, 'GROUPID': 10000, 'ENTTEXT': COMPANY['ENTTEXT'], 'SERIAL': '',
        'TANTOU': 1, 'GYOUSHU': 3, 'DATATYPE': 1, 'CODETYPE': 1,
        'SCODE1': COMPANY['SCODE1'], 'SCODE2': '', 'SKANA': COMPANY['SKANA'],
        'SHOUGOU': COMPANY['SHOUGOU'], 'POST': COMPANY['POST'], 'ADD1': COMPANY['ADD1'],
        'ADD2': COMPANY['ADD2'], 'TEL': COMPANY['TEL'],
        'AO_ADD1': '', 'AO_ADD2': '', 'AO_KANA': '', 'AO_SIMEI': '', 'AO_GYOUSHU': '',
        'AO_YAGO': '', 'AO_KANYU': '', 'AO_TEL': '', 'AO_SHOKUGYO1': '', 'AO_SHOKUGYO2': '',
        'MAIL': COMPANY['MAIL'],
        'ZZKISHU': dt.date(2023, 4, 1), 'ZKISHU': dt.date(2024, 4, 1), 'NENDO': NENDO,
        'KISHU': FISCAL_START, 'KIMATU': FISCAL_END, 'KAISI': FISCAL_START,
        'SIME': 99, 'KAISINO': 1, 'GENGOU_FLG': 0, 'GENGOU_HOSEI': 0, 'GENGOU_NAME': '令和',
        'YAKUMEI1': '代表取締役', 'YAKUMEI2': '取締役', 'YAKUMEI3': '監査役',
        'OLD_TAX_RATE1': 8, 'OLD_TAX_RATE2': 5, 'OLD_TAX_RATE3': 3, 'OLD_TAX_RATE4': 0, 'OLD_TAX_RATE5': 0,
        'NEW_TAX_RATE1': 10, 'NEW_TAX_RATE2': 8, 'NEW_TAX_RATE3': 0, 'NEW_TAX_RATE4': 0, 'NEW_TAX_RATE5': 0,
        'CHG_DAYS1': dt.date(2019, 10, 1), 'CHG_DAYS2': dt.date(2019, 10, 1), 'CHG_DAYS3': None,
        'CHG_DAYS4': None, 'CHG_DAYS5': None, 'KANSA_FIXDATE': None, 'KANSA_DATE': None,
        'CALCU': 0, 'TAXU_HASUU': 0, 'TAXH_HASUU': 0, 'TAXDEFUH': 0, 'TAXKANNI': 0,
        'TAXJIGYOU': 0, 'GENKAPRINT': 1, 'KANSA_LOCK': 0, 'TEGATADICSW': 0,
        'KESSAN_KIKAN': -1, 'CASHFLOW_KIKAN1': -1, 'CASHFLOW_KIKAN2': -1, 'CASHFLOWSW': 0,
        'SDAI_HASUU1': 0, 'SDAI_HASUU2': 0, 'SDAI_HASUU3': 0, 'CONVERT': 0, 'SHOUHYOU': 0,
        'SITEN': 0, 'BUMON': 1, 'DATALOCK': 0, 'FUMEI_KCODE': fumei, 'GENKA_USE': 1,
        'GENKA_HWORD1': '', 'GENKA_HWORD2': '', 'GENKA_HWORD3': '', 'GENKA_HWORD4': '',
        'GENKA_HWORD5': '', 'GENKA_HWORD6': '', 'PASWORD': '', 'WEB_HOLDER': '',
        'KURIKOSI1': 0, 'KURIKOSI2': 0, 'CLOUD_LINE': 0, 'CLOUD_TIME': None,
    }))
    for name in SYSTEM_ACCOUNTS:
        kcode, _, _, group, *_ = ACC[name]
        a(insert('ACCDEF2', {'KCODE': kcode, 'KNAME': name, 'KGROUP': group, 'HYOUJYUN': 1}))
    for code, text in [('科目コード桁数', '3'), ('補助コード桁数', '3'), ('部門コード桁数', '2'),
                       ('合算データ区分', '0'), ('＃USE', '0')]:
        a(insert('ACCREG', {'AGROUP': '基本設定', 'ACODE': code, 'ATYPE': '整数', 'ATEXT': text}))
    for code, text in [('使用税率3%', 'FALSE'), ('使用税率5%', 'FALSE'), ('使用税率8%', 'TRUE')]:
        a(insert('ACCREG', {'AGROUP': '基本設定', 'ACODE': code, 'ATYPE': '論理', 'ATEXT': text}))

    a(insert('BUMONMST', {'BCODE': NO_DEPT, 'BNAME': '', 'XSTR': '', 'KENSAKU_KEY': ''}))
    for bcode, bname in DEPARTMENTS:
        a(insert('BUMONMST', {'BCODE': bcode, 'BNAME': bname, 'XSTR': '', 'KENSAKU_KEY': ''}))
    entries = sum(1 for e in journal.entries if e['superseded'] is None)
    a(insert('SISETUMST', {'SCODE': FACILITY, 'SNAME': COMPANY['SHOUGOU'], 'ADDUP': 0, 'BUMEX': 1,
                           'SIWAKECOUNT': entries, 'XSTR': '', 'MB_JIGYOU': 0}))
    for bcode, _ in DEPARTMENTS:
        a(insert('SISETUBUM', {'SCODE': FACILITY, 'BCODE': bcode, 'HAIBUN': 0}))

    groups = defaultdict(int)
    for rec, (kcode, ucode, name, group, dac, bp) in enumerate(ACCOUNTS, start=1):
        groups[group] += 1
        a(insert('EXTERKS', {'REC': rec, 'KUBUN': 0, 'KGROUP': group, 'SUBREC': groups[group],
                             'KNAME1': name, 'KNAMELOCK': 0, 'AO_KISHUZAN': 0, 'AO_KIMATUZAN': 0}))
        a(insert('KAMOKUMST', {
            'KCODE': kcode, 'USERCODE': ucode, 'REC': rec, 'GROUPM0': group, 'GROUPM1': group,
            'GROUPM2': group, 'GROUPR1': group, 'GROUPR2': group, 'KKANA': '', 'KNAME': name,
            'USE': 1, 'USEDEF': 0, 'BLDAC': dac, 'DAC': dac, 'DELFLG': 0,
            'TAX_LCODE': 810, 'TAX_RCODE': 810, 'TAX_NUM': 0, 'ZEIRITUKBN': 0,
            'FUN_LCODE': 0, 'FUN_RCODE': 0, 'HOJOSW': '1' if name in SUB_ACCOUNTS else '0',
            'BPFLG': bp, 'KEIHKUBU': '', 'EXT1_A4': 0, 'EXT1_A3': 0, 'EXT1_KS': rec,
            'OPCODE': LOGON_ID}))
        hojo = [(' ', '')] + SUB_ACCOUNTS.get(name, [])
        for hcode, hname in hojo:
            a(insert('HOJOMST', {'KCODE': kcode, 'HCODE': hcode, 'HKANA': '', 'HNAME': hname,
                                 'REC': 0, 'TAX_LCODE': 810, 'TAX_RCODE': 810, 'TAX_NUM': 0,
                                 'BPFLG': bp, 'KENSAKU_KEY': '', 'OPCODE': LOGON_ID, 'XSTR': ''}))
    a('SET GENERATOR KAMOKUMST_REC_GEN TO %d;' % len(ACCOUNTS))

    # Statement of changes in net assets: reasons and their amounts.
    reasons = [(1, 10, '剰余金の配当'), (2, 20, '当期純利益'), (3, 30, '利益準備金の積立'),
               (4, 40, '株主資本以外の項目の当期変動額（純額）')]
    for rec, sortkey, text in reasons:
        a(insert('KES_HENDOUKEISAN', {'REC': rec, 'SORTKEY': sortkey, 'JIYUU': text}))
    for rec in range(len(reasons) + 1, 11):
        a(insert('KES_HENDOUKEISAN', {'REC': rec, 'SORTKEY': rec * 10, 'JIYUU': ''}))
    for rec, group, amount in [(1, '3370', -550000), (3, '3300', 50000), (2, '3370', net_income)]:
        a(insert('KES_HENDOUKAMOKU', {'REC': rec, 'GROUPM1': group, 'SUBREC': 1, 'KINGAKU': amount}))
    return out


def journal_rows(journal):
    out = []
    ms = defaultdict(lambda: [0, 0, 0, 0])          # key+period -> KAR_NUK, KAR_TAX, KAS_NUK, KAS_TAX
    tax = defaultdict(lambda: [0, 0])               # (TAXUH, period) -> KAR, KAS
    rec = swkrec = 0
    day_counter = defaultdict(int)
    live = changed = 0
    swkno_of = {}
    for e in journal.entries:
        swkrec += 1
        if e['superseded'] is not None:
            swkno_of[id(e['superseded'])] = swkrec
        swkno = swkno_of.get(id(e), swkrec)
        mnum = 16 if e['closing'] else month_period(e['date'])
        day_counter[e['date']] += 1
        sides = [e['debit'], e['credit']]
        amounts = [Journal.side_amounts(s, e['amount']) for s in sides]
        zeigaku = max(amounts[0][1], amounts[1][1])
        delflg = 2 if e['superseded'] is not None else 0
        if delflg:
            changed += 1
        else:
            live += 1
        for taishaku in (1, 2):
            own, other = sides[taishaku - 1], sides[2 - taishaku]
            own_amt, other_amt = amounts[taishaku - 1], amounts[2 - taishaku]
            rec += 1
            oa, ra = ACC[own.account], ACC[other.account]
            own_uh, own_dc = TAX_CODES[own.taxcode]
            oth_uh, oth_dc = TAX_CODES[other.taxcode]
            rtime = dt.datetime.combine(e['date'], dt.time(17, 30))
            out.append(insert('SIWAKE', {
                'REC': rec, 'SWKREC': swkrec, 'SWKNO': swkno, 'DELFLG': delflg, 'TAISHAKU': taishaku,
                'HIZUKE': e['date'], 'MNUM': mnum, 'KESSAN': 1 if e['closing'] else 0,
                'SDAYNUM': day_counter[e['date']], 'MDAYNUM': 0, 'DNUM': 0, 'SNUM': 0,
                'SCODE': FACILITY, 'SITREC': 0,
                'KGROUP': oa[3], 'KCODE': oa[0], 'HCODE': own.hcode, 'BCODE': own.bcode,
                'KNAME': oa[2], 'HNAME': sub_name(own.account, own.hcode), 'BNAME': dept_name(own.bcode),
                'TAXCODE': own.taxcode, 'TAXUH': own_uh, 'TAXDC': own_dc,
                'NUK': own_amt[0], 'ZEI': own_amt[1], 'RIT': own_amt[2], 'SIKIN': 0,
                'R_KGROUP': ra[3], 'R_KCODE': ra[0], 'R_HCODE': other.hcode, 'R_BCODE': other.bcode,
                'R_KNAME': ra[2], 'R_HNAME': sub_name(other.account, other.hcode),
                'R_BNAME': dept_name(other.bcode),
                'R_TAXCODE': other.taxcode, 'R_TAXUH': oth_uh, 'R_TAXDC': oth_dc,
                'R_NUK': other_amt[0], 'R_ZEI': other_amt[1], 'R_RIT': other_amt[2], 'R_SIKIN': 0,
                'KINGAKU': e['amount'], 'ZEIGAKU': zeigaku, 'ZEIRITUNO': 0, 'AUTCALCU': 1,
                'TAXCALCU': 0, 'OLDRATE': 0, 'TEKCODE': 0, 'TEKTEXT': e['text'], 'TORCODE': 0,
                'TORTEXT': e['partner'], 'LINKKEY': '', 'LINKKUB': 0, 'LINKREC': 0, 'LOCALFLG': 0,
                'RTIME': rtime, 'OPCODE': LOGON_ID}))
            if delflg:
                continue
            totals = ms[(oa[0], own.hcode, own.bcode, mnum)]
            base = 0 if taishaku == 1 else 2
            totals[base] += own_amt[0]
            totals[base + 1] += own_amt[1]
            tax[(own_uh, mnum)][taishaku - 1] += own_amt[1]
    out.append('SET GENERATOR SIWAKE_REC_GEN TO %d;' % rec)
    out.append('SET GENERATOR SIWAKE_SWKREC_GEN TO %d;' % swkrec)
    return out, ms, tax, live, changed


def period_rows(ms, tax, balances):
    out = []
    retained = ACC['繰越利益剰余金'][0]
    by_key = {}
    for (name, hcode), value in balances.items():
        by_key[(ACC[name][0], hcode, NO_DEPT)] = value
    for kcode, hcode, bcode in account_keys():
        opening = by_key.get((kcode, hcode, bcode), 0)
        row = {'SCODE': FACILITY, 'KCODE': kcode, 'HCODE': hcode, 'BCODE': bcode,
               'KAISIZAN': opening, 'KISHU_KOMI': opening, 'KISHU_NUKI': opening}
        row.update({'HAIBUN%02d' % p: 0 for p in range(1, 17)})
        row['KAKOZAN'] = 0
        out.append(insert('KAMOKU_SZ', row))
        for mnum in range(1, 17):
            t = ms.get((kcode, hcode, bcode, mnum), [0, 0, 0, 0])
            out.append(insert('KAMOKU_MS', {
                'SCODE': FACILITY, 'KCODE': kcode, 'HCODE': hcode, 'BCODE': bcode, 'MNUM': mnum,
                'KAR_NUK': t[0], 'KAR_TAX': t[1], 'KAR_IKKATSU': 0, 'KAS_NUK': t[2], 'KAS_TAX': t[3],
                'KAS_IKKATSU': 0, 'BYOSAN': 0, 'BYOSOKU': 0, 'RYOSAN': 0, 'BYOSAN2': 0, 'BYOSAN3': 0}))
        # The closing of the previous year (period 0) carries the opening balance,
        # except for retained earnings, whose opening the ledger shows itself.
        for mnum in range(-32, 17):
            carried = opening if (mnum == 0 and kcode != retained) else 0
            out.append(insert('KAMOKU_PZ', {
                'SCODE': FACILITY, 'KCODE': kcode, 'HCODE': hcode, 'BCODE': bcode, 'MNUM': mnum,
                'NUKIZAN': carried, 'ZEIGAKU': 0, 'HAIBUN': 0}))
    for kkubun in (0, 1, 2):
        for mnum in range(1, 17):
            kar, kas = tax.get((kkubun, mnum), [0, 0])
            out.append(insert('KAMOKU_TAX', {'SCODE': FACILITY, 'BCODE': NO_DEPT, 'KKUBUN': kkubun,
                                             'MNUM': mnum, 'KAR': kar, 'KAS': kas}))
    known = set(account_keys())
    for kcode, hcode, bcode, _ in ms:
        if (kcode, hcode, bcode) not in known:
            raise ValueError('journal key without period rows: %s %s %s' % (kcode, hcode, bcode))
    return out


def register_sql(data_folder):
    v = DATA_VERSION
    return insert('DATALIST', {
        'REC': 1, 'GROUPID': 10000, 'ENTTEXT': COMPANY['ENTTEXT'], 'SHOUGOU': COMPANY['SHOUGOU'],
        'PASNAME': data_folder, 'NETDRIVE': 0, 'DATATYPE': 1, 'CODETYPE': 1, 'NENDO': NENDO,
        'KISHU': FISCAL_START, 'KIMATU': FISCAL_END, 'DATALOCK': 0, 'KYOYULOCK': 0, 'TANTOU': 1,
        'VER_MAJOR': v[0], 'VER_MINOR1': v[1], 'VER_MINOR2': v[2], 'VER_TEXT': '%d.%d.%d' % v,
        'UPDATE_LOCK': 0, 'GASSAN': 0, 'DATACODE': COMPANY['SCODE1'], 'DATA_STATUS': 0,
        'YOBI1': '', 'YOBI2': '', 'YOBI3': '', 'CLOUD': 0}) + '\n'


def ini_text(live, changed):
    v = DATA_VERSION
    lines = ['[DATASTS]', 'STATUS=1', 'SHARE_STATUS=1', 'UPDATE_LOCK=0',
             '[DATAINFO]',
             'DATALISTNAME=' + COMPANY['ENTTEXT'], 'CODE=' + COMPANY['SCODE1'],
             'DATAKBN=1', 'CODEKBN=1', 'SHOUGOU=' + COMPANY['SHOUGOU'], 'KANA=' + COMPANY['SKANA'],
             'NENDO=%d' % NENDO, 'KISHU=' + FISCAL_START.strftime('%Y/%m/%d'),
             'KIMATU=' + FISCAL_END.strftime('%Y/%m/%d'), 'TANTO=1', 'SITEN=0', 'SITENCNT=0',
             'BUMON=1', 'BUMONCNT=%d' % len(DEPARTMENTS), 'SIWAKE=%d' % live,
             'TOTALSIWAKE=%d' % (live + changed), 'VERSION1=%d.%d.%d' % v,
             'VERSION2=%d.%d' % v[:2], 'GASSANKBN=0', 'USEMYNUMBER=0', 'CLOUD_SHARE=0']
    return '\r\n'.join(lines) + '\r\n'


def write_file(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--entries', type=int, default=ENTRY_COUNT,
                   help='journal entries, two rows each (default %d); the monthly and closing '
                        'entries come first, so a small number gives those alone' % ENTRY_COUNT)
    p.add_argument('--data-folder', required=True, help='the data folder registered in the data list')
    p.add_argument('--out', required=True, help='folder that receives the three files')
    args = p.parse_args(argv)
    if args.entries < 1:
        p.error('--entries must be positive')

    journal = build_journal(args.entries)
    net_income = add_closing_entries(journal)
    balances = opening_balances()
    sql, ms, tax, live, changed = journal_rows(journal)
    company = company_rows(journal, net_income) + sql + period_rows(ms, tax, balances)

    os.makedirs(args.out, exist_ok=True)
    write_file(os.path.join(args.out, 'company.sql'), ('\n'.join(company) + '\n').encode('utf-8'))
    write_file(os.path.join(args.out, 'register.sql'), register_sql(args.data_folder).encode('utf-8'))
    write_file(os.path.join(args.out, 'qdacc.ini'), ini_text(live, changed).encode('cp932'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
