#!/usr/bin/env python3
"""Builds the system, file-manager and demo company databases from schema/
with scripts/make-demo-data.sh into a temporary data root and checks them
through the database catalogue and the demo data itself.

usage: manifest_test.py <source dir>
Prints one line per case and a closing "N passed, N failed"; the exit status
is non-zero when a case failed.
"""

import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), '..', '..'))


def settings_db_user():
    """The database user of the settings, as the scripts read it."""
    run = subprocess.run(['bash', '-c', '. "$1" && read_db_user && printf %s "$db_user"', 'manifest_test',
                          os.path.join(SOURCE, 'scripts', 'settings.sh')], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(run.stderr.strip() or 'no database user in the settings')
    return run.stdout


USER = settings_db_user()

CATALOGUE = {
    'table': "SELECT TRIM(F.RDB$RELATION_NAME) || '.' || TRIM(F.RDB$FIELD_NAME) "
             "FROM RDB$RELATION_FIELDS F JOIN RDB$RELATIONS R "
             "ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0;",
    'procedure': "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES;",
    'generator': "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0;",
    'domain': "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$FIELDS WHERE RDB$FIELD_NAME NOT STARTING WITH 'RDB$';",
    'trigger': "SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0;",
}


class Failure(Exception):
    pass


def isql(db, sql):
    """Runs statements on a database; returns the non-empty output lines."""
    run = subprocess.run(['isql-fb', '-q', '-ch', 'UTF8', '-user', USER, db],
                         input='SET HEADING OFF;\n' + sql + '\n', capture_output=True,
                         text=True, encoding='utf-8')
    if run.returncode != 0 or 'Statement failed' in run.stderr:
        raise Failure('isql failed: ' + run.stderr.strip())
    return [line.strip() for line in run.stdout.splitlines() if line.strip()]


def scalar(db, sql):
    rows = isql(db, sql)
    if len(rows) != 1:
        raise Failure('expected one row, got %r' % rows)
    return rows[0]


def read_manifest(path):
    entries = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            head, _, columns = line.partition(':')
            parts = head.split()
            if len(parts) != 3 or parts[1] not in CATALOGUE:
                raise ValueError('%s:%d: cannot read %r' % (path, number, line))
            entries.append((parts[0], parts[1], parts[2].upper(),
                            [c.upper() for c in columns.split()]))
    return entries


class Catalogue:
    """The objects of each database, read once."""

    def __init__(self, databases):
        self.objects = {}
        for name, db in databases.items():
            for kind, sql in CATALOGUE.items():
                self.objects[(name, kind)] = set(isql(db, sql))

    def missing(self, database, kind, name, columns):
        found = self.objects[(database, kind)]
        if kind != 'table':
            return [] if name in found else [name]
        if not any(o.startswith(name + '.') for o in found):
            return [name]
        return ['%s.%s' % (name, c) for c in columns if '%s.%s' % (name, c) not in found]


def main():
    passed = failed = 0

    def case(name, check):
        nonlocal passed, failed
        try:
            detail = check()
        except (Failure, OSError, subprocess.SubprocessError, ValueError) as e:
            detail = str(e) or e.__class__.__name__
        if detail:
            failed += 1
            print('FAIL %s: %s' % (name, detail))
        else:
            passed += 1
            print('PASS %s' % name)

    work = tempfile.mkdtemp(prefix='schema-manifest-')
    try:
        root = os.path.join(work, 'root')
        data = os.path.join(root, 'data')
        folder = os.path.join(data, '0001')
        system_db = os.path.join(data, 'qdaccdef.fdb')
        company_db = os.path.join(folder, 'qdacc.fdb')
        fileman_db = os.path.join(data, 'qdfileman.fdb')
        script = os.path.join(SOURCE, 'scripts', 'make-demo-data.sh')

        made = subprocess.run(['bash', script, root], capture_output=True, text=True)
        files = [system_db, company_db, fileman_db, os.path.join(folder, 'qdacc.ini')]
        case('make-demo-data creates the databases and the ini',
             lambda: '' if made.returncode == 0 and all(map(os.path.isfile, files))
             else 'exit %d, stderr: %s' % (made.returncode, made.stderr.strip()))
        if made.returncode != 0:
            print('%d passed, %d failed' % (passed, failed))
            return 1

        dbs = {'system': system_db, 'company': company_db, 'fileman': fileman_db}
        catalogue = Catalogue(dbs)
        for database, kind, name, columns in read_manifest(os.path.join(SOURCE, 'schema', 'manifest.txt')):
            case('%s %s %s' % (database, kind, name),
                 lambda a=(database, kind, name, columns): ', '.join(
                     'missing ' + m for m in catalogue.missing(*a)))
        case('a column that is not there is reported missing',
             lambda: '' if catalogue.missing('system', 'table', 'SYSDEF', ['NO_SUCH_COLUMN'])
             == ['SYSDEF.NO_SUCH_COLUMN'] else 'the check did not notice the missing column')

        def expect(db, sql, wanted):
            got = scalar(db, sql)
            return '' if got == wanted else 'got %r, wanted %r' % (got, wanted)

        checks = [
            ('system data version is 11.0.1', system_db,
             "SELECT FIRST 1 MAJOR || '.' || MINOR1 || '.' || MINOR2 FROM VERSION "
             "ORDER BY MAJOR DESC, MINOR1 DESC, MINOR2 DESC;", '11.0.1'),
            ('company data version row 1 is 11.1.0', company_db,
             "SELECT MAJOR || '.' || MINOR1 || '.' || MINOR2 FROM ACCVERSION WHERE REC = 1;", '11.1.0'),
            ('five eras, Reiwa from 2019-05-01', system_db,
             "SELECT COUNT(*) || '|' || (SELECT GNAME || GSIGN || CAST(CAST(STARTDATE AS DATE) AS VARCHAR(10)) "
             "|| YEAROFFSET FROM GENGO WHERE GSIGN = 'R') FROM GENGO;", '5|令和R2019-05-012019'),
            ('the demo is registered in the data list', system_db,
             "SELECT PASNAME || '|' || VER_TEXT || '|' || DATATYPE FROM DATALIST WHERE REC = 1;",
             folder + '|11.1.0|1'),
            ('journal has entries', company_db,
             "SELECT IIF(COUNT(*) >= 200, 'yes', 'no') FROM SIWAKE WHERE DELFLG = 0;", 'yes'),
            ('every entry has a debit and a credit row of the same amount', company_db,
             "SELECT COUNT(*) FROM (SELECT SWKREC FROM SIWAKE GROUP BY SWKREC "
             "HAVING COUNT(*) <> 2 OR SUM(IIF(TAISHAKU = 1, NUK + ZEI, 0)) <> SUM(IIF(TAISHAKU = 2, NUK + ZEI, 0)) "
             "OR SUM(IIF(TAISHAKU = 1, 1, 0)) <> 1);", '0'),
            ('debit total equals credit total', company_db,
             "SELECT IIF(SUM(IIF(TAISHAKU = 1, NUK + ZEI, 0)) = SUM(IIF(TAISHAKU = 2, NUK + ZEI, 0)), 'equal', 'differ') "
             "FROM SIWAKE WHERE DELFLG = 0;", 'equal'),
            ('every journal key has its opening-balance row', company_db,
             "SELECT COUNT(*) FROM SIWAKE S WHERE NOT EXISTS (SELECT 1 FROM KAMOKU_SZ Z WHERE Z.SCODE = S.SCODE "
             "AND Z.KCODE = S.KCODE AND Z.HCODE = S.HCODE AND Z.BCODE = S.BCODE);", '0'),
            ('period totals hold the live journal amounts', company_db,
             "SELECT COUNT(*) FROM (SELECT SCODE, KCODE, HCODE, BCODE, MNUM, "
             "SUM(IIF(TAISHAKU = 1, NUK, 0)) KN, SUM(IIF(TAISHAKU = 1, ZEI, 0)) KT, "
             "SUM(IIF(TAISHAKU = 2, NUK, 0)) SN, SUM(IIF(TAISHAKU = 2, ZEI, 0)) ST "
             "FROM SIWAKE WHERE DELFLG = 0 GROUP BY SCODE, KCODE, HCODE, BCODE, MNUM) X "
             "LEFT JOIN KAMOKU_MS M ON M.SCODE = X.SCODE AND M.KCODE = X.KCODE AND M.HCODE = X.HCODE "
             "AND M.BCODE = X.BCODE AND M.MNUM = X.MNUM WHERE M.KCODE IS NULL OR M.KAR_NUK <> X.KN "
             "OR M.KAR_TAX <> X.KT OR M.KAS_NUK <> X.SN OR M.KAS_TAX <> X.ST;", '0'),
            ('period totals hold nothing beyond the journal', company_db,
             "SELECT COUNT(*) FROM KAMOKU_MS M WHERE (M.KAR_NUK <> 0 OR M.KAR_TAX <> 0 OR M.KAS_NUK <> 0 "
             "OR M.KAS_TAX <> 0) AND NOT EXISTS (SELECT 1 FROM SIWAKE S WHERE S.DELFLG = 0 AND S.SCODE = M.SCODE "
             "AND S.KCODE = M.KCODE AND S.HCODE = M.HCODE AND S.BCODE = M.BCODE AND S.MNUM = M.MNUM);", '0'),
            ('tax totals hold the tax of the live journal rows', company_db,
             "SELECT COUNT(*) FROM KAMOKU_TAX T WHERE T.KAR <> (SELECT COALESCE(SUM(S.ZEI), 0) FROM SIWAKE S "
             "WHERE S.DELFLG = 0 AND S.TAISHAKU = 1 AND S.TAXUH = T.KKUBUN AND S.MNUM = T.MNUM AND S.SCODE = T.SCODE) "
             "OR T.KAS <> (SELECT COALESCE(SUM(S.ZEI), 0) FROM SIWAKE S WHERE S.DELFLG = 0 AND S.TAISHAKU = 2 "
             "AND S.TAXUH = T.KKUBUN AND S.MNUM = T.MNUM AND S.SCODE = T.SCODE);", '0'),
            ('tax totals exist for every tax kind used', company_db,
             "SELECT COUNT(*) FROM SIWAKE S WHERE S.DELFLG = 0 AND NOT EXISTS (SELECT 1 FROM KAMOKU_TAX T "
             "WHERE T.SCODE = S.SCODE AND T.KKUBUN = S.TAXUH AND T.MNUM = S.MNUM);", '0'),
            ('every key has 16 period-total rows and 49 balance rows', company_db,
             "SELECT COUNT(*) FROM KAMOKU_SZ Z WHERE (SELECT COUNT(*) FROM KAMOKU_MS M WHERE M.SCODE = Z.SCODE "
             "AND M.KCODE = Z.KCODE AND M.HCODE = Z.HCODE AND M.BCODE = Z.BCODE) <> 16 OR (SELECT COUNT(*) "
             "FROM KAMOKU_PZ P WHERE P.SCODE = Z.SCODE AND P.KCODE = Z.KCODE AND P.HCODE = Z.HCODE "
             "AND P.BCODE = Z.BCODE AND P.MNUM BETWEEN -32 AND 16) <> 49;", '0'),
            ('the previous year-end balance is the opening balance', company_db,
             "SELECT COUNT(*) FROM KAMOKU_SZ Z JOIN KAMOKU_PZ P ON P.SCODE = Z.SCODE AND P.KCODE = Z.KCODE "
             "AND P.HCODE = Z.HCODE AND P.BCODE = Z.BCODE AND P.MNUM = 0 WHERE P.NUKIZAN <> Z.KAISIZAN "
             "AND Z.KCODE <> (SELECT A.KCODE FROM ACCDEF2 A WHERE A.KNAME = '繰越利益剰余金');", '0'),
            ('the opening balance sheet balances', company_db,
             "SELECT IIF(SUM(IIF(K.DAC IN (1, 4), Z.KAISIZAN, -Z.KAISIZAN)) = 0 AND MAX(Z.KAISIZAN) > 0, "
             "'balanced', 'not balanced') FROM KAMOKU_SZ Z JOIN KAMOKUMST K ON K.KCODE = Z.KCODE;", 'balanced'),
            ('facility journal count is the number of live entries', company_db,
             "SELECT IIF((SELECT SUM(SIWAKECOUNT) FROM SISETUMST) = COUNT(*), 'same', 'differs') "
             "FROM SIWAKE WHERE DELFLG = 0 AND TAISHAKU = 1;", 'same'),
            ('fixed accounts resolve to account codes', company_db,
             "SELECT COUNT(*) FROM ACCDEF2 A JOIN KAMOKUMST K ON K.KCODE = A.KCODE "
             "WHERE A.KNAME IN ('現金', '仮払消費税', '仮受消費税', '諸口', '繰越利益剰余金');", '5'),
            ('corporate total lines are seeded', company_db,
             "SELECT COUNT(*) || '|' || (SELECT PLUSNAME FROM ACCTOTALNAME WHERE KGROUP = '5880') "
             "FROM ACCTOTALNAME;", '38|当期製造原価'),
        ]
        for name, db, sql, wanted in checks:
            case(name, lambda db=db, sql=sql, wanted=wanted: expect(db, sql, wanted))

        def ini_check():
            with open(os.path.join(folder, 'qdacc.ini'), 'rb') as f:
                text = f.read().decode('cp932')
            values = dict(line.split('=', 1) for line in text.split('\r\n') if '=' in line)
            live = scalar(company_db, "SELECT COUNT(*) FROM SIWAKE WHERE DELFLG = 0 AND TAISHAKU = 1;")
            name = scalar(company_db, "SELECT SHOUGOU FROM ACCDEF1 WHERE REC = 1;")
            wanted = {'STATUS': '1', 'SIWAKE': live, 'SHOUGOU': name, 'VERSION1': '11.1.0',
                      'KISHU': '2025/04/01', 'KIMATU': '2026/03/31'}
            wrong = ['%s=%r' % (k, values.get(k)) for k, v in wanted.items() if values.get(k) != v]
            sections = [line for line in text.split('\r\n') if line.startswith('[')]
            if sections != ['[DATASTS]', '[DATAINFO]']:
                wrong.append('sections %r' % sections)
            return ', '.join(wrong)
        case('per-data ini describes the demo company', ini_check)

        def rerun_check():
            before = {f: os.stat(f).st_mtime_ns for f in files}
            again = subprocess.run(['bash', script, root], capture_output=True, text=True)
            after = {f: os.stat(f).st_mtime_ns for f in files}
            if again.returncode != 0:
                return 'second run failed: ' + again.stderr.strip()
            return '' if before == after else 'second run changed files'
        case('a second run leaves the data alone', rerun_check)

        def failure_check():
            bad_root = os.path.join(work, "bad'root")
            bad = subprocess.run(['bash', script, bad_root], capture_output=True, text=True)
            left = os.listdir(os.path.join(bad_root, 'data')) if os.path.isdir(os.path.join(bad_root, 'data')) else []
            if bad.returncode == 0:
                return 'a path the database tool refuses was reported as success'
            return 'left behind: %r' % left if left else ''
        case('a failed run leaves nothing behind', failure_check)

        def generator_check():
            outs = []
            for n in (1, 2):
                out = os.path.join(work, 'gen%d' % n)
                subprocess.run([sys.executable, os.path.join(SOURCE, 'schema', 'demo', 'make_demo.py'),
                                '--entries', '1000', '--data-folder', folder, '--out', out], check=True)
                with open(os.path.join(out, 'company.sql'), 'rb') as f:
                    outs.append(f.read())
            if outs[0] != outs[1]:
                return 'two runs differ'
            rows = outs[0].count(b'INSERT INTO SIWAKE ')
            return '' if rows >= 2 * 1000 else 'only %d journal rows for 1000 entries' % rows
        case('the generator is deterministic and scales', generator_check)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print('%d passed, %d failed' % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
